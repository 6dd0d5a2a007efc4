#pragma once
// Rendered texts for one renderer. Texts are rendered in their colour (a tinted copy is
// several times slower to draw on the software renderer) and faded by alpha when drawn; a
// new string, colour, size, wrap width or outline renders once and is kept while in use.
// An outlined text is one picture, its outline under its letters, so it costs one copy.
// Fonts are opened once per pixel size, weight and outline.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace fl {

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Style {
        int px = 0;
        bool bold = false;
        int wrapWidth = 0;  // 0 breaks only at newlines
        int align = 0;      // between wrapped lines: 0 left, 1 centre, 2 right
        SDL_Color colour{255, 255, 255, 255};
        int outline = 0;  // pixels around the letters, 0 for none
        SDL_Color outlineColour{0, 0, 0, 255};
    };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // The outline's width on every side: the letters' own box is w - 2 * outline wide.
        int outline = 0;
    };
    // Returns nullptr when no font is available or the text cannot be rendered.
    const Rendered* get(const std::string& text, Style style);
    void endFrame();

    static constexpr uint64_t kKeepFrames = 120;
    static constexpr int kMaxPx = 1000;

private:
    TTF_Font* font(int px, bool bold, int outline);
    SDL_Surface* render(const std::string& text, const Style& style);
    struct Entry {
        Rendered r;
        uint64_t lastUsed;
    };
    using Key = std::tuple<std::string, int, bool, int, int, uint32_t, int, uint32_t>;

    SDL_Renderer* renderer_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace fl
