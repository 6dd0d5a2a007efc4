/*
 * Checks the engine clock over stepped frames of 1/60 s: scaled and unscaled frame time, the
 * frozen game clock, the cap on long frames and the frame count. An empty scene is enough, as only
 * the clock is read.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

class Clock : public EngineFixture {
protected:
    void SetUp() override {
        load([](Scene&) {});
    }
};

TEST_F(Clock, FrameTimeIsRealTimeTimesScale) {
    step();
    engine.time().timeScale = 0.5f;
    step();
    EXPECT_NEAR(engine.time().unscaledDeltaTime, 1.0f / 60, 1e-6);
    EXPECT_NEAR(engine.time().deltaTime, 0.5f / 60, 1e-6);
}

TEST_F(Clock, FrozenGameTimeStandsStillWhileRealTimeGoesOn) {
    step(10);
    double game = engine.time().time;
    double real = engine.time().realtimeSinceStartup;
    engine.time().timeScale = 0;
    step(60);
    EXPECT_DOUBLE_EQ(engine.time().time, game);
    // 60 frames of 1/60 s add 1 s of real time, while game time stays exactly where it was.
    EXPECT_NEAR(engine.time().realtimeSinceStartup - real, 1.0, 1e-9);
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
}

TEST_F(Clock, AStallIsCappedSoTheRunDoesNotJump) {
    step();
    platform.stall(5.0);
    step();
    step();
    // The 5 s stall counts as only 1/3 s, and at scale 1 game time gets the same amount.
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.0f / 3.0f);
}

TEST_F(Clock, FrameCountCountsFrames) {
    uint64_t before = engine.time().frameCount;
    step(7);
    EXPECT_EQ(engine.time().frameCount, before + 7);
}

}  // namespace
}  // namespace fl::test
