#pragma once
// What a surface is painted with: a texture (an image asset), how many times it repeats
// across the surface, where it starts, and a tint.
#include <string>

#include "engine/Math.h"

namespace fl {

struct Material {
    // The only texture property a surface has.
    static constexpr const char* kMainTex = "_MainTex";

    std::string texture;
    Vec2 tiling{1, 1};
    // Texture coordinates at a point are uv × tiling + offset, so raising offset.y moves the
    // picture down the surface.
    Vec2 offset{};
    Color color = Color::White();

    // Named like the shader property the game refers to; any other name logs an error.
    void setTextureOffset(const std::string& property, Vec2 value);
    Vec2 textureOffset(const std::string& property) const;
};

}  // namespace fl
