#include "engine/Input.h"

namespace fl {

void Input::beginFrame() {
    // A captured touch stays captured until the frame after its release.
    if (releaseEndsCapture_) {
        captured_ = false;
        releaseEndsCapture_ = false;
    }
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keysDown_.clear();
}

void Input::pushTouchDown(Vec2 screenPos) {
    position_ = screenPos;
    if (!physicalDown_) {
        physicalDown_ = true;
        pressedThisFrame_ = true;
        // A new touch starts uncaptured; the interface may take it after polling.
        captured_ = false;
        releaseEndsCapture_ = false;
    }
}

void Input::pushTouchUp(Vec2 screenPos) {
    position_ = screenPos;
    if (physicalDown_) {
        physicalDown_ = false;
        releasedThisFrame_ = true;
        if (captured_) releaseEndsCapture_ = true;
    }
}

}  // namespace fl
