#include "platform/SvgRasterizer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_image.h>

namespace fl {

namespace {

SDL_Surface* Load(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* ToFormat(SDL_Surface* s) {
    // Takes over the surface passed in: it is returned as is or freed after conversion, and null
    // passes through.
    if (!s || s->format->format == SvgRasterizer::kFormat) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SvgRasterizer::kFormat, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

SDL_Surface* SvgRasterizer::Rasterize(const std::string& svg, int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // The loader keeps the drawing's shape and fits it inside the size asked for.
    SDL_Surface* s = Load(svg, width, height);
    if (!s) return nullptr;
    if (s->w == width && s->h == height) return ToFormat(s);
    // Otherwise draw it large enough to cover the size, then stretch it into place.
    float k = std::max(static_cast<float>(width) / s->w, static_cast<float>(height) / s->h);
    // For a square drawing wanted at 100 × 50, the first load gives 50 × 50, so k is 2. It is
    // loaded again at 100 × 100 and squeezed to 100 × 50, which avoids enlarging a small picture.
    int cw = std::min(kMaxSide, static_cast<int>(std::ceil(s->w * k)));
    int ch = std::min(kMaxSide, static_cast<int>(std::ceil(s->h * k)));
    SDL_FreeSurface(s);
    // Both surfaces of the stretch must share one format, hence the conversion first.
    s = ToFormat(Load(svg, cw, ch));
    if (!s) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(s);
    return out;
}

SDL_Surface* SvgRasterizer::Placeholder(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    Uint32 dark = SDL_MapRGBA(s->format, 60, 0, 60, 255);
    // Stroke thickness is a twelfth of the shorter side, at least one pixel.
    int t = std::max(1, std::min(width, height) / 12);
    for (int i = 0; i < std::max(width, height); ++i) {
        // Stepping along the longer side leaves no gaps in either diagonal: at 48 × 24, step 40
        // lands on x 40, y 20, with its mirror image at x 6.
        int x = i * width / std::max(width, height);
        int y = i * height / std::max(width, height);
        SDL_Rect a{x, y, t, t}, b{width - 1 - x - t + 1, y, t, t};
        SDL_FillRect(s, &a, dark);
        SDL_FillRect(s, &b, dark);
    }
    return s;
}

}  // namespace fl
