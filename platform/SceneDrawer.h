#pragma once
// Paints a frame's draw list with an SDL renderer (the window's, or a software one for
// pictures), into the play area of its output.
#include <SDL2/SDL.h>

#include "engine/render/RenderList.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace fl {

class SceneDrawer {
public:
    // With a target (the software renderer's own surface), plain copies go straight onto it
    // from run-length encoded pictures, several times faster than the renderer's blending.
    explicit SceneDrawer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    // Clears the whole output to black (the bars around the play area), then draws.
    void draw(const RenderList& list, const SDL_Rect& playArea);

private:
    // An opaque surface over the whole play area, so nothing needs clearing under it.
    bool coversArea(const DrawCommand& c);
    void sprite(const DrawCommand& c);
    // A copy at the picture's own size, untinted, straight onto the target; false when the
    // drawer has no target or the picture no surface.
    bool direct(const SpriteCache::Texture& tex, const SDL_Rect* src, SDL_Rect dst, const SDL_Rect* clip = nullptr);
    void surface(const DrawCommand& c);
    void text(const DrawCommand& c);
    void rect(const DrawCommand& c);
    // Without a texture the sweep is a plain colour.
    // A picture with an opaque core at its own size: the core copied, only the rim blended.
    void cored(const SpriteCache::Texture& tex, const SDL_Rect& dst);
    void radial(SDL_Texture* t, const DrawCommand& c, const SDL_Rect& dst);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SpriteCache sprites_;
    TextCache texts_;
    SDL_Rect area_{};
};

}  // namespace fl
