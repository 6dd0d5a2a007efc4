#pragma once
// The hills backdrop: takes the current theme's hills material when enabled.
#include <vector>

#include "engine/Script.h"
#include "engine/render/Material.h"

namespace fl {

class SurfaceRenderer;

class Hills : public Script {
public:
    std::vector<Material> hillsMaterial;

    void OnEnable() override;
    void ChangeHills();

private:
    SurfaceRenderer* renderer = nullptr;
};

}  // namespace fl
