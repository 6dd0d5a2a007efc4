#include "platform/TextCache.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/AssetLocator.h"

namespace fl {

namespace {

uint32_t Packed(SDL_Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// The text in one font: a single line just as wide as itself (wrapped rendering would make
// it as wide as the box), else lines broken at wrapWidth and aligned.
SDL_Surface* Lines(TTF_Font* f, const std::string& text, SDL_Color colour, bool oneLine, int wrapWidth, int align) {
    if (oneLine) return TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_LEFT);
    return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, static_cast<Uint32>(wrapWidth));
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.r.texture);
    if (TTF_WasInit())
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int px, bool bold, int outline) {
    auto key = std::make_tuple(px, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string& path = AssetLocator::FontPath(bold);
    if (!path.empty() && TTF_WasInit()) {
        f = TTF_OpenFont(path.c_str(), px);
        if (!f) Log::Error("cannot open font " + path + ": " + TTF_GetError());
    }
    // Its own instance: setting an outline empties the font's glyph cache.
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

SDL_Surface* TextCache::render(const std::string& text, const Style& s) {
    TTF_Font* f = font(s.px, s.bold, 0);
    if (!f) return nullptr;
    int w = 0, h = 0;
    bool oneLine = text.find('\n') == std::string::npos && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 &&
                   (s.wrapWidth <= 0 || w <= s.wrapWidth);
    SDL_Surface* face = Lines(f, text, s.colour, oneLine, s.wrapWidth, s.align);
    if (!face || s.outline <= 0) return face;
    // Outlined letters are 2 * outline wider and taller and their lines as far apart, so
    // with the wrap width widened alike the lines break where the face's do, and the face
    // sits `outline` in from the top left.
    TTF_Font* o = font(s.px, s.bold, s.outline);
    int outlineWrap = s.wrapWidth > 0 ? s.wrapWidth + 2 * s.outline : 0;
    SDL_Surface* both = o ? Lines(o, text, s.outlineColour, oneLine, outlineWrap, s.align) : nullptr;
    if (both) {
        SDL_Rect at{s.outline, s.outline, face->w, face->h};
        SDL_BlitSurface(face, nullptr, both, &at);
    }
    SDL_FreeSurface(face);
    return both;
}

const TextCache::Rendered* TextCache::get(const std::string& text, Style style) {
    style.colour.a = 255;
    style.px = std::clamp(style.px, 1, kMaxPx);
    style.wrapWidth = std::max(0, style.wrapWidth);
    style.outline = std::max(0, style.outline);
    if (style.outline == 0) style.outlineColour = {};
    // Alignment only matters between wrapped lines.
    if (style.wrapWidth == 0 && text.find('\n') == std::string::npos) style.align = 0;
    Key key{text, style.px, style.bold, style.wrapWidth, style.align, Packed(style.colour),
            style.outline, Packed(style.outlineColour)};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.r;
    }
    SDL_Surface* s = render(text, style);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    Rendered r{t, s->w, s->h, style.outline};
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
