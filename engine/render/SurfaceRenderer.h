#pragma once
// A flat textured rectangle in the world (the ground, the hills), centred on its object and
// `size` world units across, painted with a material whose texture may tile and scroll.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace fl {

class SurfaceRenderer : public Component {
public:
    SurfaceRenderer() = default;
    SurfaceRenderer(Material material, Vec2 size_) : size(size_), material_(std::move(material)) {}

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(Material m) { material_ = std::move(m); }

    Vec2 size{1, 1};
    int sortingOrder = 0;

private:
    Material material_;
};

}  // namespace fl
