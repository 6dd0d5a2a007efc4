#include "platform/TextCache.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/AssetLocator.h"

namespace fl {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.r.texture);
    if (TTF_WasInit())
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string& path = AssetLocator::FontPath(bold);
    if (!path.empty() && TTF_WasInit()) {
        f = TTF_OpenFont(path.c_str(), px);
        if (!f) Log::Error("cannot open font " + path + ": " + TTF_GetError());
    }
    fonts_[key] = f;
    return f;
}

const TextCache::Rendered* TextCache::get(const std::string& text, int px, bool bold, int wrapWidth, int align,
                                          SDL_Color colour) {
    colour.a = 255;
    px = std::clamp(px, 1, kMaxPx);
    // Alignment only matters between wrapped lines.
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) align = 0;
    uint32_t rgb = uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
    Key key{text, px, bold, std::max(0, wrapWidth), align, rgb};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.r;
    }
    TTF_Font* f = font(px, bold);
    if (!f) return nullptr;
    int w = 0, h = 0;
    bool oneLine = text.find('\n') == std::string::npos && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 &&
                   (wrapWidth <= 0 || w <= wrapWidth);
    SDL_Surface* s = nullptr;
    if (oneLine) {
        // Just as wide as the text: wrapped rendering would make it as wide as the box.
        s = TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    } else {
        TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, static_cast<Uint32>(std::max(0, wrapWidth)));
    }
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    Rendered r{t, s->w, s->h};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(key, Entry{r, frame_}).first->second.r;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.r.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fl
