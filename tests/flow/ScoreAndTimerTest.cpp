// The run's score with its pulse, and the magnet and shield timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/flow/RunFixture.h"

namespace fl::test {
namespace {

// Covers the text of the timers, the life of the magnet and shield effects, and the pulse of the
// score. PowerUps and Score both start a run in SetUp(), so their tests begin in play, call the
// controller as a pickup would and then step frames. Timers use up two units per second of play:
// 30 units last 15 s, and the rest value of 10 lasts 5 s. Pausing the game halts the timers and
// the pulse alike.
TEST(TimerFormat, ShowsMinutesAndSecondsOfOneUnitMore) {
    struct Case {
        // The text is the whole part of units + 1: 29.97 gives 30.97 and shows 00:30, while -0.01
        // gives 0.99 and shows 00:00. 119.5 becomes 120, shown as 02:00.
        float units;
        const char* text;
    } cases[] = {{29.97f, "00:30"}, {0.4f, "00:01"}, {-0.01f, "00:00"}, {10, "00:11"}, {9.967f, "00:10"},
                 {58.5f, "00:59"}, {59, "01:00"}, {119.5f, "02:00"}, {600, "10:01"}};
    for (const auto& c : cases) EXPECT_EQ(Timer::Format(c.units), c.text) << c.units;
}

TEST(TimerFormat, OutlandishValuesStillGiveAText) {
    // Converting such floats to an integer is undefined in C++, so no particular text is demanded,
    // only that there is one.
    for (float v : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::nanf("")})
        EXPECT_FALSE(Timer::Format(v).empty()) << v;
}

class PowerUps : public RunFixture {
protected:
    void SetUp() override {
        // Has to come first, because it prepares the scene and the controller used below.
        RunFixture::SetUp();
        step();
        controller->StartGame();
        step();
    }
    // What the contact handler does when a shield is picked up.
    void pickShield() {
        TheGlobals::shieldEffectFlag = TheGlobals::powerupFlag = true;
        controller->TurnOnShieldEffect(30);
        shieldOf(player()).SetActive(true);
    }
    void pickMagnet() {
        // No duration is passed, unlike for the shield, so the magnet runs from the timer's rest
        // value.
        TheGlobals::MegnetEffectFlag = TheGlobals::powerupFlag = true;
        controller->TurnOnMegneticEffect();
    }
    // Runs until the display goes; returns the frames it took and the last two texts shown.
    int runOut(Timer& timer, std::string& last, std::string& beforeLast) {
        int frames = 0;
        // The frame limit keeps a timer that never ends from hanging the test.
        while (timer.gameObject().activeSelf() && frames < 2000) {
            // Texts are read before each step, so last ends up as the text of the final visible
            // frame.
            beforeLast = last;
            last = timer.timeText->text;
            step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(PowerUps, ShieldShows30OnItsFirstFrameAndEndsAfter15SecondsOfPlay) {
    pickShield();
    step();
    EXPECT_EQ(shieldText->text, "00:30");
    std::string last, beforeLast;
    int frames = runOut(*shieldTimer, last, beforeLast);
    EXPECT_NEAR(frames, Frames(15.0), 3);
    EXPECT_EQ(last, "00:00");
    // The text one frame earlier is still 00:01, so 00:00 shows for a single frame.
    EXPECT_EQ(beforeLast, "00:01");
    EXPECT_FALSE(TheGlobals::shieldEffectFlag || TheGlobals::powerupFlag);
    EXPECT_FALSE(shieldOf(player()).activeSelf());
    EXPECT_EQ(shieldTimer->timeRemaining, 10) << "back at its rest value";
}

TEST_F(PowerUps, MagnetAtItsRestValueLastsFiveSeconds) {
    pickMagnet();
    step();
    EXPECT_EQ(magnetText->text, "00:10");
    std::string last, beforeLast;
    EXPECT_NEAR(runOut(*magnetTimer, last, beforeLast), Frames(5.0), 3);
    EXPECT_EQ(last, "00:00");
    EXPECT_FALSE(TheGlobals::MegnetEffectFlag || TheGlobals::powerupFlag);
    EXPECT_EQ(magnetTimer->timeRemaining, 10);
}

TEST_F(PowerUps, AbsorbedHitEndsTheShieldAtOnce) {
    pickShield();
    step(60);
    // Nothing is stepped afterwards: display, flags and shield must all be off when the call
    // returns.
    controller->TurnOffShieldEffect();
    EXPECT_FALSE(shieldTimer->gameObject().activeSelf());
    EXPECT_FALSE(TheGlobals::shieldEffectFlag || TheGlobals::powerupFlag);
    EXPECT_FALSE(shieldOf(player()).activeSelf());
    EXPECT_EQ(shieldTimer->timeRemaining, 10);
}

TEST_F(PowerUps, SecondShieldRestartsAt30AndTheRestValueSurvives) {
    pickShield();
    step(Frames(5.0));
    // 5 s use up 10 of the 30 units.
    EXPECT_NEAR(shieldTimer->timeRemaining, 20, 0.1);
    pickShield();
    // A second shield sets the time anew and does not add to the 20 units left.
    EXPECT_EQ(shieldTimer->timeRemaining, 30);
    step();
    EXPECT_EQ(shieldText->text, "00:30");
    std::string last, beforeLast;
    EXPECT_NEAR(runOut(*shieldTimer, last, beforeLast), Frames(15.0), 3);
    EXPECT_EQ(shieldTimer->timeRemaining, 10);
    pickShield();
    // Holds the rest value while the timer runs from 30. Had the second pickup saved the running
    // 20 in its place, the timer would no longer return to 10.
    EXPECT_EQ(shieldTimer->tempTimeRemaining, 10);
}

TEST_F(PowerUps, TimersStandStillWhileFrozen) {
    pickMagnet();
    step(30);
    float left = magnetTimer->timeRemaining;
    controller->PauseGame();
    step(120);
    // Exact equality, as a frozen frame must subtract nothing at all.
    EXPECT_EQ(magnetTimer->timeRemaining, left);
    EXPECT_TRUE(magnetTimer->gameObject().activeSelf());
}

TEST_F(PowerUps, RevivedShieldShows11DuringTheCountdownAndEndsFiveSecondsIntoPlay) {
    openOffer();
    controller->SaveThePlayer();
    // 0.6 s to close the offer and 1.0 s to revive; the 4 extra frames land inside the countdown.
    stepSeconds(1.6);
    step(4);
    ASSERT_TRUE(shieldTimer->gameObject().activeSelf());
    EXPECT_EQ(shieldText->text, "00:11");
    while (!TheGlobals::playingMode) step();
    // Still the text of a full 10 units, so the countdown has cost the shield no time.
    EXPECT_EQ(shieldText->text, "00:11");
    std::string last, beforeLast;
    EXPECT_NEAR(runOut(*shieldTimer, last, beforeLast), Frames(5.0), 3);
    EXPECT_FALSE(TheGlobals::shieldEffectFlag);
    EXPECT_EQ(shieldTimer->timeRemaining, 10);
}

class Score : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        step();
        controller->StartGame();
        step();
    }
    struct Range {
        float low, high;
    };
    // The sizes the text takes from now over `frames` frames.
    Range watch(int frames) {
        // Starts from the current size, so the value before the first frame counts as well.
        Range r{score->fontSize, score->fontSize};
        for (int i = 0; i < frames; ++i) {
            step();
            r.low = std::min(r.low, score->fontSize);
            r.high = std::max(r.high, score->fontSize);
        }
        return r;
    }
};

TEST_F(Score, EachPieceAddsTheScoreStepAndShowsTheTotal) {
    for (int i = 1; i <= 5; ++i) {
        controller->DisplayScore();
        EXPECT_EQ(score->text, std::to_string(i));
        // Short enough that the next piece arrives while the pulse is still running.
        step(3);
    }
    controller->scoreFactor = 10;
    controller->DisplayScore();
    EXPECT_EQ(controller->playScore, 15);
    EXPECT_EQ(score->text, "15");
}

TEST_F(Score, PulseSwellsTo105AndSettlesAt75) {
    controller->DisplayScore();
    // The size grows by one per frame: 75 + 29 = 104, the peak of 105 at frame 30, then 30 frames
    // back down.
    step(29);
    EXPECT_EQ(score->fontSize, 104);
    step();
    EXPECT_EQ(score->fontSize, 105);
    step(30);
    EXPECT_EQ(score->fontSize, 75);
    step(30);
    EXPECT_EQ(score->fontSize, 75);
}

TEST_F(Score, PieceCollectedMidPulseStillSettlesAt75) {
    // Covers the same frame, the climb, both sides of the peak at 30 and the end of the pulse at
    // 60.
    for (int second : {0, 1, 15, 29, 30, 31, 45, 59, 60}) {
        SCOPED_TRACE(testing::Message() << "second piece after " << second << " frames");
        // The rounds share one text, so each has to start from the resting size.
        score->fontSize = 75;
        controller->DisplayScore();
        step(second);
        controller->DisplayScore();
        Range r = watch(150);
        EXPECT_GE(r.low, 75);
        EXPECT_LE(r.high, 105);
        EXPECT_EQ(r.high, 105) << "the second piece pulses too";
        EXPECT_EQ(score->fontSize, 75);
    }
}

TEST_F(Score, PulseHaltsWhileFrozen) {
    controller->DisplayScore();
    step(10);
    EXPECT_EQ(score->fontSize, 85);
    controller->PauseGame();
    step(20);
    EXPECT_EQ(score->fontSize, 85);
    controller->ResumeGame();
    // After the 0.7 s resume delay the pulse still needs 20 frames up and 30 down; 60 leaves a
    // margin.
    step(Frames(0.7) + 60);
    EXPECT_EQ(score->fontSize, 75);
}

}  // namespace
}  // namespace fl::test
