/*
 * Moves the camera to a new random spot around a saved position on each update until the time is
 * used up.
 */
#include "run/CameraShake.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace fl {

void CameraShake::Awake() {
    if (!camTransform) camTransform = &gameObject();
}

void CameraShake::ShakeCamera(float duration) {
    cameraShakeFlag = true;
    originalPos = camTransform->localPosition();
    shakeDuration = duration;
}

void CameraShake::Update() {
    if (!cameraShakeFlag) return;
    if (shakeDuration > 0) {
        // Measured from the saved position, not the previous spot, so the jitter cannot wander
        // off.
        camTransform->setLocalPosition(originalPos + random().insideUnitSphere() * shakeAmount);
        shakeDuration -= time().deltaTime * decreaseFactor;
    } else {
        cameraShakeFlag = false;
        shakeDuration = 0;
        camTransform->setLocalPosition(originalPos);
    }
}

}  // namespace fl
