#pragma once
// Textures of SVG assets at the pixel sizes they are drawn at, for one renderer. Drawing a
// texture at its own size is a plain copy (fast on the software renderer), so each asset
// is kept at every size in use. New sizes are drawn at once when the asset has none yet;
// otherwise only once asked for on two frames running, and at most a few per frame, the
// nearest size standing in (scaled) meanwhile: a growing sprite asks for a new size every
// frame and drawing each one would stall those frames. Sizes not drawn for a while are dropped.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

namespace fl {

class SpriteCache {
public:
    // keepSurfaces: also keep each picture as a run-length encoded surface, for drawers that
    // can copy straight onto their target (the software canvas).
    SpriteCache(SDL_Renderer* renderer, bool keepSurfaces) : renderer_(renderer), keepSurfaces_(keepSurfaces) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;
        // Every pixel fully opaque: drawn without blending (a plain copy) unless faded.
        bool opaque = false;
        // A large fully opaque rectangle inside (empty when there is none worth using): the
        // drawer copies it and blends only the rim around it.
        SDL_Rect core{0, 0, 0, 0};
        SDL_Surface* surface = nullptr;  // only when surfaces are kept
    };
    // The asset at about w × h pixels (a magenta placeholder when it is missing).
    Texture get(const std::string& name, int w, int h);
    void endFrame();
    // Pictures drawn so far, to check how often the slow path runs.
    int rasterised() const { return rasterised_; }

    // Sizes drawn per frame beyond the first size of each asset.
    static constexpr int kNewSizesPerFrame = 4;
    // Frames a size may go unused before it is dropped.
    static constexpr uint64_t kKeepFrames = 180;

private:
    struct Sized {
        SDL_Texture* texture;
        bool opaque;
        SDL_Rect core;
        SDL_Surface* surface;
        int w, h;
        uint64_t lastUsed;
    };
    struct Asset {
        std::string svg;
        bool missing = false;
        bool loaded = false;
        std::vector<Sized> sizes;
        // Sizes asked for but not cached, this frame and the one before.
        std::vector<SDL_Point> asked, askedBefore;
    };
    Texture make(Asset& a, int w, int h);

    static Texture Of(const Sized& s) { return {s.texture, s.opaque, s.core, s.surface}; }
    void drop(Sized& s);

    SDL_Renderer* renderer_;
    bool keepSurfaces_;
    std::unordered_map<std::string, Asset> assets_;
    uint64_t frame_ = 0;
    int madeThisFrame_ = 0;
    int rasterised_ = 0;
};

}  // namespace fl
