#pragma once
// Rendered texts for one renderer. Texts are rendered in their colour (a tinted copy is
// several times slower to draw on the software renderer) and faded by alpha when drawn; a
// new string, colour, size or wrap width renders once and is kept while in use. Fonts are
// opened once per pixel size and weight.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace fl {

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // align: 0 left, 1 centre, 2 right (for wrapped lines). wrapWidth 0 breaks only at
    // newlines. Returns nullptr when no font is available or the text cannot be rendered.
    const Rendered* get(const std::string& text, int px, bool bold, int wrapWidth, int align, SDL_Color colour);
    void endFrame();

    static constexpr uint64_t kKeepFrames = 120;
    static constexpr int kMaxPx = 1000;

private:
    TTF_Font* font(int px, bool bold);
    struct Entry {
        Rendered r;
        uint64_t lastUsed;
    };
    using Key = std::tuple<std::string, int, bool, int, int, uint32_t>;

    SDL_Renderer* renderer_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace fl
