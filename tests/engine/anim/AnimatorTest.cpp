// Animation states: real-time states while frozen, opening states on activation, alpha.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/AlphaGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

// Shrinks from full size to nothing in half a second while alpha fades along the same keys, so
// scale and alpha have equal values at any moment. The flag picks real time or game time as the
// state's clock.
AnimationState PopOut(bool realTime) {
    AnimationState s;
    s.name = "PanelPopOut";
    s.scale = {{0, {1, 1, 1}}, {0.5f, {0, 0, 0}}};
    s.alpha = {{0, 1}, {0.5f, 0}};
    s.unscaledTime = realTime;
    return s;
}

class AnimatorTest : public EngineFixture {
protected:
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            panel = &s.CreateObject("Panel");
            animator = &panel->AddComponent<Animator>();
        });
        step();
    }
};

TEST_F(AnimatorTest, RealTimeStateAdvancesWhileTheGameIsFrozen) {
    struct Case {
        bool realTime;
        // In real time 0.25 s is halfway between the keys, giving 0.5; on the frozen game clock
        // the first key's 1.0 stays.
        float scaleAfterQuarterSecond;
    } cases[] = {{true, 0.5f}, {false, 1.0f}};
    for (const auto& c : cases) {
        // The second round adds a state under the same name. Its expected 1.0 holds only if the
        // new state takes the place of the real-time one.
        animator->AddState(PopOut(c.realTime));
        engine.time().timeScale = 0;
        animator->Play("PanelPopOut");
        step(15);  // 0.25 s of real time at 60 frames a second
        EXPECT_NEAR(panel->localScale().x, c.scaleAfterQuarterSecond, 0.02f) << "realTime " << c.realTime;
        // The test adds no AlphaGroup of its own; the panel must have one by the time a state with
        // alpha keys has played.
        EXPECT_NEAR(panel->GetComponent<AlphaGroup>()->alpha, c.scaleAfterQuarterSecond, 0.02f);
    }
}

TEST_F(AnimatorTest, PlayStartsFromTheBeginningAndHoldsTheLastKey) {
    animator->AddState(PopOut(true));
    animator->Play("PanelPopOut");
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);  // first frame applied at once
    // 1 s is twice the state's length, so it has ended and the last key is held.
    step(60);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0);
    EXPECT_FALSE(animator->isPlaying());
    animator->Play("PanelPopOut");
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, DefaultStatePlaysEachTimeTheObjectIsActivated) {
    AnimationState open;
    open.name = "PanelPopIn";
    open.scale = {{0, {0, 0, 0}}, {0.2f, {1, 1, 1}}};
    open.unscaledTime = true;
    animator->AddState(open);
    animator->defaultState = "PanelPopIn";
    for (int round = 0; round < 2; ++round) {
        panel->SetActive(false);
        // Play is not called here: activation alone starts the default state. The first key must
        // be applied before any step, or the full size left by the previous round would still
        // show. The second round proves that this works more than once.
        panel->SetActive(true);
        EXPECT_FLOAT_EQ(panel->localScale().x, 0) << "round " << round;
        step(30);
        EXPECT_FLOAT_EQ(panel->localScale().x, 1) << "round " << round;
    }
}

TEST_F(AnimatorTest, SpriteKeysSwitchAndLoopWraps) {
    auto& r = panel->AddComponent<SpriteRenderer>();
    AnimationState blink;
    blink.name = "Blink";
    // Sprite keys switch without blending: "b" holds from 0.5 s up to 1.0 s, and the last key's
    // time sets the loop's length.
    blink.sprite = {{0, "a"}, {0.5f, "b"}, {1.0f, "a"}};
    blink.loop = true;
    animator->AddState(blink);
    animator->Play("Blink");
    EXPECT_EQ(r.sprite, "a");
    step(36);  // 0.6 s
    EXPECT_EQ(r.sprite, "b");
    step(36);  // 1.2 s: wrapped round to 0.2 s
    EXPECT_EQ(r.sprite, "a");
    // A finished state holding its last key would show "a" too, so this is what tells looping from
    // having stopped.
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndTheCurrentOneGoesOn) {
    animator->AddState(PopOut(true));
    animator->Play("PanelPopOut");
    // The failed call must leave the running state as it was and only write to the log.
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->currentState(), "PanelPopOut");
    EXPECT_TRUE(log.contains("has no state 'NoSuchState'"));
}

}  // namespace
}  // namespace fl::test
