/*
 * Loads an image file through SDL into a plain pixel array with no row padding, which the lookups
 * then index directly. The SDL surfaces live only inside Load().
 */
#include "platform/PictureFile.h"

#include <unordered_set>

#include <SDL2/SDL_image.h>

#include "engine/Errors.h"
#include "engine/Log.h"

namespace fl {

Pixel Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw IndexError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the picture");
    // Widened before multiplying, so the index is not computed in int.
    return pixels[static_cast<size_t>(y) * width + x];
}

size_t Picture::distinctColours() const {
    std::unordered_set<uint32_t> seen;
    // Four bytes packed into one key: opaque red gives 0xFF0000FF. Alpha counts, so the same red
    // at another alpha is a second colour.
    for (const Pixel& p : pixels) seen.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
    return seen.size();
}

std::optional<Picture> Picture::Load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        Log::Error("cannot read picture " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, which the byte
    // reads below rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Picture p;
    p.width = s->w;
    p.height = s->h;
    p.pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, as it may exceed four bytes times the width.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            p.pixels[static_cast<size_t>(y) * s->w + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_FreeSurface(s);
    return p;
}

}  // namespace fl
