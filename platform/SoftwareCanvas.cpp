/*
 * Draws a scene into a memory surface, which can then be read pixel by pixel or encoded as PNG.
 * The surface, the software renderer on it and the drawer are built in that order and torn down in
 * reverse. Each draw finishes by flushing, so the readers can go straight to the surface.
 */
#include "platform/SoftwareCanvas.h"

#include <stdexcept>

#include <SDL2/SDL.h>

#include "engine/Errors.h"
#include "engine/render/RenderList.h"
#include "platform/PngWriter.h"
#include "platform/SceneDrawer.h"
#include "platform/SvgRasterizer.h"

namespace fl {

SoftwareCanvas::SoftwareCanvas(int width, int height) : size_{width, height} {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        throw std::runtime_error("picture size " + std::to_string(width) + "x" + std::to_string(height) +
                                 " out of range");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SvgRasterizer::kFormat);
    if (!surface_) throw std::runtime_error(std::string("cannot make a picture surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_, surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
    // The drawer's cached textures belong to the renderer, and the renderer draws into the
    // surface, so each goes before what it depends on.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const Scene& scene) {
    drawer_->draw(BuildRenderList(scene, size_), SDL_Rect{0, 0, size_.width, size_.height});
    // SDL may queue draw calls; without the flush the surface could still lack some of them.
    SDL_RenderFlush(renderer_);
}

Pixel SoftwareCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
        throw IndexError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the picture");
    // The pitch is in bytes and may exceed four times the width, so rows are stepped in bytes.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Pixel p;
    SDL_GetRGBA(v, surface_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

std::vector<uint8_t> SoftwareCanvas::encodePng() const { return PngWriter::Encode(surface_); }
bool SoftwareCanvas::writePng(const std::string& path) const { return PngWriter::Write(surface_, path); }

}  // namespace fl
