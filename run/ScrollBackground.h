#pragma once
// Scrolls the ground texture while the run is live, as a function of game time, and takes
// the current theme's ground material.
#include <vector>

#include "engine/Script.h"
#include "engine/render/Material.h"

namespace fl {

class SurfaceRenderer;

class ScrollBackground : public Script {
public:
    float scrollSpeed = 0.3f;
    std::vector<Material> groundMaterials;

    void Start() override;
    void Update() override;
    void ChangeFloor();

private:
    SurfaceRenderer* renderer = nullptr;
};

}  // namespace fl
