/*
 * Drives the scene manager through background loads, reloads and a request for an unknown name.
 * Scenes are given as builder functions that fill an empty scene; a test requests a change, steps
 * a frame and then looks at the active scene. Start and OnDestroy are counted in static members,
 * since the scripts themselves come and go with their scene, so a test sets its counter to zero
 * before the part it measures.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

class SceneLoads : public EngineFixture {};

struct Starter : Script {
    static inline int starts = 0;
    void Start() override { ++starts; }
};

TEST_F(SceneLoads, BackgroundLoadWaitsForActivation) {
    engine.scenes().Register("Next", [](Scene& s) { s.CreateObject("next-thing").AddComponent<Starter>(); });
    load([](Scene& s) { s.CreateObject("loading"); }, "Loading");
    auto op = engine.scenes().LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    step(5);
    EXPECT_EQ(scene().name(), "Loading");
    EXPECT_FALSE(op->isDone());
    // While activation is held back, progress stands at 0.9 and the load is not done, however many
    // frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    Starter::starts = 0;
    step();
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_TRUE(op->isDone());
    // The previous step swapped the scene in; Start is counted after one further frame.
    step();
    EXPECT_EQ(Starter::starts, 1);
}

TEST_F(SceneLoads, ReloadBuildsTheSceneAfresh) {
    struct Flag : Script {
        bool touched = false;
    };
    load([](Scene& s) { s.CreateObject("o").AddComponent<Flag>(); }, "Gameplay");
    // Marks this one instance, so a rebuilt scene, whose flag begins as false, can be told from
    // the old.
    scene().FindFirst<Flag>()->touched = true;
    engine.scenes().ReloadActive();
    step();
    EXPECT_EQ(scene().name(), "Gameplay");
    EXPECT_FALSE(scene().FindFirst<Flag>()->touched);
}

TEST_F(SceneLoads, UnknownSceneIsLoggedAndTheCurrentOneStays) {
    load([](Scene&) {}, "Here");
    engine.scenes().LoadScene("Nowhere");
    step();
    EXPECT_EQ(scene().name(), "Here");
    EXPECT_EQ(errors().size(), 1u);
}

struct Bye : Script {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

TEST_F(SceneLoads, OldSceneScriptsAreDisabledAndDestroyedOnReload) {
    Bye::destroyed = 0;
    load([](Scene& s) {
        s.CreateObject("a").AddComponent<Bye>();
        s.CreateObject("b").AddComponent<Bye>();
    });
    engine.scenes().ReloadActive();
    step();
    EXPECT_EQ(Bye::destroyed, 2);
}

}  // namespace
}  // namespace fl::test
