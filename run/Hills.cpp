/*
 * Finds the surface renderer on enabling and gives it the material at the current theme's index.
 */
#include "run/Hills.h"

#include "core/GamePreferences.h"
#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/render/SurfaceRenderer.h"

namespace fl {

void Hills::OnEnable() {
    renderer = gameObject().GetComponent<SurfaceRenderer>();
    ChangeHills();
}

void Hills::ChangeHills() {
    // Until the first OnEnable there is no renderer to change.
    if (!renderer) return;
    renderer->setMaterial(At(hillsMaterial, GamePreferences::ThemeIndex(), "hills materials"));
}

}  // namespace fl
