/*
 * Turns SVG assets into textures and picks which cached size answers each request. An exact size
 * is returned at once; otherwise get either rasterises a new one through make or lends the
 * nearest. That choice rests on the requests of the previous frame and a per-frame count, both of
 * which endFrame rolls over, so endFrame has to run once per frame.
 */
#include "platform/SpriteCache.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "platform/AssetLocator.h"
#include "platform/SvgRasterizer.h"

namespace fl {

SpriteCache::~SpriteCache() {
    for (auto& [name, a] : assets_)
        for (auto& s : a.sizes) drop(s);
}

void SpriteCache::drop(Sized& s) {
    SDL_DestroyTexture(s.texture);
    if (s.surface) SDL_FreeSurface(s.surface);
}

namespace {
bool Solid(const SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    return (row[x] & s->format->Amask) == s->format->Amask;
}

bool Opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (!Solid(s, x, y)) return false;
    return true;
}

// The largest fully opaque rectangle through the centre column, if it covers at least a
// quarter of a picture big enough for it to matter.
SDL_Rect OpaqueCore(const SDL_Surface* s) {
    const int w = s->w, h = s->h, cx = w / 2;
    // Below 9216 pixels in all, the picture is simply blended whole.
    if (w * h < 96 * 96) return {};
    // Each row's opaque run through the centre column.
    std::vector<int> left(h, 0), right(h, -1);
    for (int y = 0; y < h; ++y) {
        if (!Solid(s, cx, y)) continue;
        int l = cx, r = cx;
        while (l > 0 && Solid(s, l - 1, y)) --l;
        while (r + 1 < w && Solid(s, r + 1, y)) ++r;
        // Runs are half-open, so a row left at 0 and -1 counts as empty.
        left[y] = l;
        right[y] = r + 1;
    }
    SDL_Rect best{};
    long bestArea = 0;
    // From each top row the rectangle grows downwards, narrowing to the columns shared by all its
    // rows, until a row has no run. Runs of 10 to 90 and 20 to 80 give 80 for one row, then 60 × 2
    // = 120 for both, so the taller one wins.
    for (int top = 0; top < h; ++top) {
        int l = 0, r = w;
        for (int y = top; y < h && right[y] > left[y]; ++y) {
            l = std::max(l, left[y]);
            r = std::min(r, right[y]);
            long area = static_cast<long>(r - l) * (y - top + 1);
            if (area > bestArea) {
                bestArea = area;
                best = {l, top, r - l, y - top + 1};
            }
        }
    }
    // A 100 × 100 picture needs a core of at least 2500 pixels.
    return bestArea * 4 >= static_cast<long>(w) * h ? best : SDL_Rect{};
}
}  // namespace

SpriteCache::Texture SpriteCache::make(Asset& a, int w, int h) {
    SDL_Surface* surf = a.missing ? SvgRasterizer::Placeholder(w, h) : SvgRasterizer::Rasterize(a.svg, w, h);
    if (!surf) return {};
    bool opaque = Opaque(surf);
    SDL_Rect core = opaque ? SDL_Rect{} : OpaqueCore(surf);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
    if (!t) {
        SDL_FreeSurface(surf);
        return {};
    }
    // Blending is switched off for opaque pictures, which gives the same result for less work.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (keepSurfaces_) {
        SDL_SetSurfaceBlendMode(surf, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Encoded runs skip clear pixels and copy solid ones: several times faster to blend.
        if (!opaque) SDL_SetSurfaceRLE(surf, 1);
    } else {
        SDL_FreeSurface(surf);
        surf = nullptr;
    }
    a.sizes.push_back({t, opaque, core, surf, w, h, frame_});
    // First sizes count here too, although they are made even when the limit is reached.
    ++madeThisFrame_;
    ++rasterised_;
    return Of(a.sizes.back());
}

SpriteCache::Texture SpriteCache::get(const std::string& name, int w, int h) {
    w = std::clamp(w, 1, SvgRasterizer::kMaxSide);
    h = std::clamp(h, 1, SvgRasterizer::kMaxSide);
    Asset& a = assets_[name];
    if (!a.loaded) {
        // Set before reading, so a missing or unreadable asset is tried and logged only once.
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
            return Of(s);
        }
        // Distance is the sum of the width and height differences: 40 × 40 is 15 away from 50 ×
        // 45.
        long d = std::labs(static_cast<long>(s.w) - w) + std::labs(static_cast<long>(s.h) - h);
        if (!nearest || d < best) {
            nearest = &s;
            best = d;
        }
    }
    if (nearest) {
        auto same = [&](const SDL_Point& p) { return p.x == w && p.y == h; };
        bool steady = std::any_of(a.askedBefore.begin(), a.askedBefore.end(), same);
        if (!steady || madeThisFrame_ >= kNewSizesPerFrame) {
            // Noted once per frame, also when only the limit held it back, so a size still wanted
            // next frame counts as steady then.
            if (std::none_of(a.asked.begin(), a.asked.end(), same)) a.asked.push_back({w, h});
            nearest->lastUsed = frame_;
            return Of(*nearest);
        }
    }
    return make(a, w, h);
}

void SpriteCache::endFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    for (auto& [name, a] : assets_) {
        // This frame's requests become the ones get checks next frame, and the older list is
        // emptied for reuse.
        a.askedBefore.swap(a.asked);
        a.asked.clear();
        // A size last used in frame 10 goes when the counter reaches 191. Both passes below share
        // this test, so exactly the entries whose textures were destroyed are erased.
        auto stale = [&](const Sized& s) { return frame_ - s.lastUsed > kKeepFrames; };
        for (auto& s : a.sizes)
            if (stale(s)) drop(s);
        a.sizes.erase(std::remove_if(a.sizes.begin(), a.sizes.end(), stale), a.sizes.end());
    }
}

}  // namespace fl
