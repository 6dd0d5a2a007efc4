#pragma once
// Fits the camera so every screen sees the same slope width; taller screens see more of it
// above and below.
#include "engine/Platform.h"
#include "engine/Script.h"

namespace fl {

class CameraSizeManager : public Script {
public:
    float horizontalResolution = 1280;
    float verticalResolution = 720;

    // Fitted before any first-frame step, so the walls are built at the visible edges.
    void Awake() override { Fit(); }
    void OnRepaint() override { Fit(); }
    void Fit();

    // The fitted view's half-height and half-width for a screen, with the default resolutions.
    static float HalfHeightFor(const Screen& screen, float horizontal = 1280, float vertical = 720);
    static constexpr float kHalfWidth = 1280.0f / 720.0f;
};

}  // namespace fl
