#pragma once
// Reads a PNG written by the game back into pixels: for checking pictures (that a frame is
// not blank, what colour lies where) without a window.
#include <optional>
#include <string>
#include <vector>

#include "platform/SoftwareCanvas.h"

namespace fl {

struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;  // rows top to bottom

    Pixel at(int x, int y) const;  // raises IndexError outside the picture
    // How many different colours it holds (a blank frame has one).
    size_t distinctColours() const;

    // Nothing (logged) when the file is missing or not a picture.
    static std::optional<Picture> Load(const std::string& path);
};

}  // namespace fl
