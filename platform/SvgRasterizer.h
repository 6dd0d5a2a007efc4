#pragma once
// Turns SVG text into a picture of an exact pixel size (stretched when the drawing's shape
// differs), in the 32-bit ARGB format the drawers blend fastest.
#include <string>

#include <SDL2/SDL.h>

namespace fl {

class SvgRasterizer {
public:
    // nullptr when the SVG cannot be read.
    static SDL_Surface* Rasterize(const std::string& svg, int width, int height);
    // What a missing picture looks like: magenta with a dark cross, impossible to overlook.
    static SDL_Surface* Placeholder(int width, int height);
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    // Pictures are never made larger than this on either side.
    static constexpr int kMaxSide = 4096;
};

}  // namespace fl
