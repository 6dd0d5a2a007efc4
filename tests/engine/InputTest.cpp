/*
 * Checks how touches and keys reach scripts: a test injects input, steps a frame and reads what a
 * probe script saw in its Update. A hold is reported on every frame until the release, while a
 * press, a release and a key press are reported for one frame. Input has to be injected before the
 * step that should see it.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

class Touches : public EngineFixture {
protected:
    // Samples the input inside Update, where scripts read it. The fields keep the values of the
    // latest frame until the next step.
    struct Probe : Script {
        bool held = false, pressed = false, released = false, back = false;
        void Update() override {
            held = input().touchHeld();
            pressed = input().touchPressed();
            released = input().touchReleased();
            back = input().backPressed();
        }
    };
    Probe* probe = nullptr;
    void SetUp() override {
        load([this](Scene& s) { probe = &s.CreateObject("probe").AddComponent<Probe>(); });
        step();
    }
};

TEST_F(Touches, HoldLastsUntilRelease) {
    hold();
    step();
    EXPECT_TRUE(probe->held);
    EXPECT_TRUE(probe->pressed);
    step();
    EXPECT_TRUE(probe->held);
    EXPECT_FALSE(probe->pressed);
    release();
    step();
    EXPECT_FALSE(probe->held);
    EXPECT_TRUE(probe->released);
    step();
    EXPECT_FALSE(probe->released);
}

TEST_F(Touches, PressAndReleaseInOneFrameAreBothSeen) {
    hold();
    release();
    step();
    EXPECT_TRUE(probe->pressed);
    EXPECT_TRUE(probe->released);
}

TEST_F(Touches, KeyDownLastsOneFrame) {
    press(Key::Back);
    step();
    EXPECT_TRUE(probe->back);
    step();
    EXPECT_FALSE(probe->back);
}

TEST_F(Touches, CapturedTouchIsHiddenUntilTheFrameAfterItsRelease) {
    hold();
    step();
    // The probe has already seen this touch. From the capture on, both its hold and its release
    // are kept from scripts.
    engine.input().captureTouch();
    step();
    EXPECT_FALSE(probe->held);
    release();
    step();
    EXPECT_FALSE(probe->released);
    hold();
    step();
    EXPECT_TRUE(probe->pressed) << "a new touch is the game's again";
}

}  // namespace
}  // namespace fl::test
