#pragma once
// Input state, sampled once at the start of each frame so every script of a frame sees the
// same touch. The primary touch is a mouse's left button, a finger, or the space bar.
#include <set>

#include "engine/Math.h"

namespace fl {

enum class Key { Back, Space, G, F11, Other };

class Input {
public:
    // Game queries. A touch that began on an interface button belongs to the button and is
    // not a steering touch: while captured these read as no touch at all.
    bool touchHeld() const { return !captured_ && (physicalDown_ || pressedThisFrame_); }
    bool touchPressed() const { return !captured_ && pressedThisFrame_; }
    bool touchReleased() const { return !captured_ && releasedThisFrame_; }
    bool keyDown(Key k) const { return keysDown_.count(k) > 0; }
    bool backPressed() const { return keyDown(Key::Back); }
    // Where the touch is (or last was), in screen pixels, y down.
    Vec2 touchPosition() const { return position_; }

    // Raw state for the interface, which routes a touch before the game sees it.
    bool rawPressed() const { return pressedThisFrame_; }
    bool rawReleased() const { return releasedThisFrame_; }
    void captureTouch() { captured_ = true; }
    bool captured() const { return captured_; }

    // Fed by the platform between beginFrame and the first script of the frame.
    void beginFrame();
    void pushTouchDown(Vec2 screenPos);
    void pushTouchUp(Vec2 screenPos);
    void pushTouchMove(Vec2 screenPos) { position_ = screenPos; }
    void pushKeyDown(Key k) { keysDown_.insert(k); }

private:
    bool physicalDown_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool captured_ = false;
    bool releaseEndsCapture_ = false;
    Vec2 position_{};
    std::set<Key> keysDown_;
};

}  // namespace fl
