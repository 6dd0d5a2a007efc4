/*
 * Turns game time into a vertical texture offset on the ground's renderer, which Start must look
 * up first because Update and ChangeFloor do nothing without it.
 */
#include "run/ScrollBackground.h"

#include <cmath>

#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SurfaceRenderer.h"

namespace fl {

void ScrollBackground::Start() {
    renderer = gameObject().GetComponent<SurfaceRenderer>();
    ChangeFloor();
}

void ScrollBackground::Update() {
    if (!TheGlobals::playingMode || !renderer) return;
    double cycles = time().time * scrollSpeed;
    // Keeps just the fraction of a cycle: 10.5 s at 0.3 is 3.15 cycles, so 0.15.
    float wrapped = static_cast<float>(cycles - std::floor(cycles));
    renderer->material().setTextureOffset(Material::kMainTex, {0, wrapped});
}

void ScrollBackground::ChangeFloor() {
    if (!renderer) return;
    // Carried over to the new material so a theme change doesn't make the ground jump.
    Vec2 offset = renderer->material().textureOffset(Material::kMainTex);
    renderer->setMaterial(At(groundMaterials, GamePreferences::ThemeIndex(), "ground materials"));
    renderer->material().setTextureOffset(Material::kMainTex, offset);
}

}  // namespace fl
