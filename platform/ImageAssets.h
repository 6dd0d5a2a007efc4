#pragma once
// Named image assets (the SVG files below the asset folder) as PNG pictures of a chosen
// size: what the share picture is made from. A missing asset gives the placeholder picture
// and an error line, never a crash.
#include <cstdint>
#include <string>
#include <vector>

namespace fl {

class ImageAssets {
public:
    static bool Exists(const std::string& name);
    // Empty when the size is not positive or encoding fails.
    static std::vector<uint8_t> EncodePng(const std::string& name, int width, int height);
    static bool WritePng(const std::string& name, int width, int height, const std::string& path);
};

}  // namespace fl
