/*
 * Derives the camera's half-height from the screen's shape.
 */
#include "run/CameraSizeManager.h"

#include "engine/Camera.h"
#include "engine/Scene.h"

namespace fl {

float CameraSizeManager::HalfHeightFor(const Screen& screen, float horizontal, float vertical) {
    float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // A 720x1280 screen has aspect 0.5625, giving 1280 / 0.5625 / 720 = 3.16; times the aspect
    // that is a half-width of 1.78, kHalfWidth.
    return horizontal / aspect / vertical;
}

void CameraSizeManager::Fit() {
    Camera* cam = scene().mainCamera();
    if (!cam || screen().height <= 0) return;
    cam->orthographicSize = HalfHeightFor(screen(), horizontalResolution, verticalResolution);
}

}  // namespace fl
