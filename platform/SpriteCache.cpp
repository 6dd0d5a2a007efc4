#include "platform/SpriteCache.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "platform/AssetLocator.h"
#include "platform/SvgRasterizer.h"

namespace fl {

SpriteCache::~SpriteCache() {
    for (auto& [name, a] : assets_)
        for (auto& s : a.sizes) SDL_DestroyTexture(s.texture);
}

namespace {
bool Opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) return false;
    }
    return true;
}
}  // namespace

SpriteCache::Texture SpriteCache::make(Asset& a, int w, int h) {
    SDL_Surface* surf = a.missing ? SvgRasterizer::Placeholder(w, h) : SvgRasterizer::Rasterize(a.svg, w, h);
    if (!surf) return {};
    bool opaque = Opaque(surf);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    a.sizes.push_back({t, opaque, w, h, frame_});
    ++madeThisFrame_;
    return {t, opaque};
}

SpriteCache::Texture SpriteCache::get(const std::string& name, int w, int h) {
    w = std::clamp(w, 1, SvgRasterizer::kMaxSide);
    h = std::clamp(h, 1, SvgRasterizer::kMaxSide);
    Asset& a = assets_[name];
    if (!a.loaded) {
        a.loaded = true;
        if (auto svg = AssetLocator::Read(name)) {
            a.svg = std::move(*svg);
            // A file that is not a drawing counts as missing, after one test draw.
            if (SDL_Surface* probe = SvgRasterizer::Rasterize(a.svg, 4, 4))
                SDL_FreeSurface(probe);
            else {
                Log::Error("image asset '" + name + "' is not a readable SVG: drawing a placeholder");
                a.missing = true;
            }
        } else {
            a.missing = true;
        }
    }
    Sized* nearest = nullptr;
    long best = 0;
    for (auto& s : a.sizes) {
        if (s.w == w && s.h == h) {
            s.lastUsed = frame_;
            return {s.texture, s.opaque};
        }
        long d = std::labs(static_cast<long>(s.w) - w) + std::labs(static_cast<long>(s.h) - h);
        if (!nearest || d < best) {
            nearest = &s;
            best = d;
        }
    }
    if (nearest && madeThisFrame_ >= kNewSizesPerFrame) {
        nearest->lastUsed = frame_;
        return {nearest->texture, nearest->opaque};
    }
    return make(a, w, h);
}

void SpriteCache::endFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    for (auto& [name, a] : assets_) {
        auto stale = [&](const Sized& s) { return frame_ - s.lastUsed > kKeepFrames; };
        for (auto& s : a.sizes)
            if (stale(s)) SDL_DestroyTexture(s.texture);
        a.sizes.erase(std::remove_if(a.sizes.begin(), a.sizes.end(), stale), a.sizes.end());
    }
}

}  // namespace fl
