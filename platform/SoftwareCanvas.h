#pragma once
// Off-screen drawing on SDL's software renderer: the same drawing as the window, into a
// memory surface, for pictures, captures and tests. Needs no display.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace fl {

class Scene;
class SceneDrawer;

struct Pixel {
    uint8_t r, g, b, a;
};

class SoftwareCanvas {
public:
    // Raises std::runtime_error when the surface or renderer cannot be made.
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    Screen size() const { return size_; }
    // Draws the scene as a play area of this canvas's size.
    void draw(const Scene& scene);

    Pixel pixel(int x, int y) const;  // raises IndexError outside the canvas
    std::vector<uint8_t> encodePng() const;
    bool writePng(const std::string& path) const;
    SDL_Surface* surface() const { return surface_; }

private:
    Screen size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
};

}  // namespace fl
