/*
 * Checks ExtendedBehavior::Wait, which runs an action once after a delay in real time. The tests
 * step the engine frame by frame and watch what the action changes. A wait belongs to the script
 * passed in and is dropped when that script's object is deactivated.
 */
#include <gtest/gtest.h>

#include "core/ExtendedBehavior.h"
#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

class DelayedActions : public EngineFixture {
protected:
    Script* owner = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            obj = &s.CreateObject("panel-owner");
            owner = &obj->AddComponent<Script>();
        });
        step();
    }
};

TEST_F(DelayedActions, FiresAfterRealTimeWhileFrozen) {
    engine.time().timeScale = 0;
    int calls = 0;
    ExtendedBehavior::Wait(*owner, 0.7f, [&] { ++calls; });
    step(41);  // 0.683 s
    EXPECT_EQ(calls, 0);
    // 43 frames of 1/60 s make 0.717 s, just past the 0.7 s asked for.
    step(2);
    EXPECT_EQ(calls, 1);
    step(60);
    EXPECT_EQ(calls, 1) << "the action runs exactly once";
}

TEST_F(DelayedActions, SeveralPendingOnOneScriptAreIndependent) {
    std::vector<int> order;
    ExtendedBehavior::Wait(*owner, 0.6f, [&] { order.push_back(6); });
    ExtendedBehavior::Wait(*owner, 0.2f, [&] { order.push_back(2); });
    // The longer wait was asked for first, so the order below comes from the delays and not from
    // the calls.
    step(60);
    EXPECT_EQ(order, (std::vector<int>{2, 6}));
}

TEST_F(DelayedActions, NeverRunsWhenItsObjectGoesFirst) {
    int calls = 0;
    ExtendedBehavior::Wait(*owner, 0.3f, [&] { ++calls; });
    step(5);
    obj->SetActive(false);
    step(60);
    // Reactivating must not bring the dropped wait back, hence another full second of frames.
    obj->SetActive(true);
    step(60);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace fl::test
