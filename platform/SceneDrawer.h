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
    explicit SceneDrawer(SDL_Renderer* renderer);

    // Clears the whole output to black (the bars around the play area), then draws.
    void draw(const RenderList& list, const SDL_Rect& playArea);

private:
    // An opaque surface over the whole play area, so nothing needs clearing under it.
    bool coversArea(const DrawCommand& c);
    void sprite(const DrawCommand& c);
    void surface(const DrawCommand& c);
    void text(const DrawCommand& c);
    void rect(const DrawCommand& c);
    // Without a texture the sweep is a plain colour.
    void radial(SDL_Texture* t, const DrawCommand& c, const SDL_Rect& dst);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    SDL_Rect area_{};
};

}  // namespace fl
