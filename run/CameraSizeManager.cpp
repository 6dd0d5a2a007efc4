#include "run/CameraSizeManager.h"

#include "engine/Camera.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace fl {

void CameraSizeManager::Fit() {
    Camera* cam = scene().mainCamera();
    if (!cam || screen().height <= 0) return;
    float aspect = static_cast<float>(screen().width) / static_cast<float>(screen().height);
    cam->orthographicSize = horizontalResolution / aspect / verticalResolution;
}

}  // namespace fl
