#pragma once
// PNG files and bytes from SDL surfaces.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace fl {

class PngWriter {
public:
    // Empty when encoding fails (logged).
    static std::vector<uint8_t> Encode(SDL_Surface* surface);
    // Creates missing parent folders; false (logged) when the file cannot be written.
    static bool Write(SDL_Surface* surface, const std::string& path);
};

}  // namespace fl
