#pragma once
// Jitters the camera for a moment (a crash), then puts it back exactly where it was.
#include "engine/GameObject.h"
#include "engine/Script.h"

namespace fl {

class CameraShake : public Script {
public:
    ObjectHandle camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

    void Awake() override;
    void Update() override;
    void ShakeCamera(float duration);

private:
    Vec3 originalPos{};
    bool cameraShakeFlag = false;
};

}  // namespace fl
