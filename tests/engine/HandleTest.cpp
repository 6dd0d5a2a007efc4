/*
 * Checks that a handle notices when its target is gone, whether destroyed, lost with its scene or
 * never set, and that using it then raises MissingReferenceError. The scene builders hand out raw
 * pointers, from which the tests make handles while the objects still live. Destruction waits for
 * the end of a frame, so a step comes between Destroy and the checks.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

class Handles : public EngineFixture {};

struct Thing : Script {
    int value = 5;
};

TEST_F(Handles, DestroyedObjectReadsAsGoneAndRaisesOnUse) {
    GameObject* o = nullptr;
    load([&](Scene& s) {
        o = &s.CreateObject("thing");
        o->AddComponent<Thing>();
    });
    ObjectHandle ho(o);
    Handle<Thing> ht(o->GetComponent<Thing>());
    EXPECT_TRUE(ho.alive());
    EXPECT_EQ(ht->value, 5);
    scene().Destroy(*o);
    step();
    EXPECT_FALSE(ho.alive());
    EXPECT_FALSE(static_cast<bool>(ht));
    // assigned() stays true after the target is gone, which tells a destroyed target from a handle
    // that was never set.
    EXPECT_TRUE(ho.assigned());
    EXPECT_EQ(ho.getOrNull(), nullptr);
    EXPECT_THROW(ho->name(), MissingReferenceError);
    EXPECT_THROW(ht->value, MissingReferenceError);
}

TEST_F(Handles, UnsetHandleRaisesInsteadOfCrashing) {
    ObjectHandle h;
    EXPECT_FALSE(h.alive());
    EXPECT_FALSE(h.assigned());
    EXPECT_THROW(h.get(), MissingReferenceError);
}

TEST_F(Handles, SceneReloadDestroysEverythingOfTheOldScene) {
    GameObject* o = nullptr;
    engine.scenes().Register("Other", [](Scene& s) { s.CreateObject("fresh"); });
    load([&](Scene& s) { o = &s.CreateObject("old"); });
    ObjectHandle h(o);
    engine.scenes().LoadScene("Other");
    step();
    EXPECT_FALSE(h.alive());
    EXPECT_NE(scene().Find("fresh"), nullptr);
}

TEST_F(Handles, UsingADestroyedHandleInsideAScriptIsLoggedAndTheFrameGoesOn) {
    struct Holder : Script {
        ObjectHandle target;
        int updates = 0;
        void Update() override {
            ++updates;
            target->SetActive(true);
        }
    };
    Holder* holder = nullptr;
    GameObject* t = nullptr;
    load([&](Scene& s) {
        holder = &s.CreateObject("holder").AddComponent<Holder>();
        t = &s.CreateObject("target");
        holder->target = t;
    });
    step();
    EXPECT_TRUE(errors().empty());
    scene().Destroy(*t);  // gone at the end of the next frame
    step(3);
    // One update comes from the first step and three from the last. The counter is raised before
    // the handle is used, so failing frames count too. In the first of the three frames the target
    // still exists; the other two log an error each, which gives the two lines below.
    EXPECT_EQ(holder->updates, 4);
    auto errs = errors();
    ASSERT_EQ(errs.size(), 2u);
    EXPECT_NE(errs[0].find("destroyed"), std::string::npos);
}

TEST_F(Handles, CheckedChildAccessRaisesIndexError) {
    GameObject* o = nullptr;
    load([&](Scene& s) { o = &s.CreateObject("parent"); });
    EXPECT_THROW(o->child(0), IndexError);
    auto& c = scene().CreateObject("c", o);
    EXPECT_EQ(&o->child(0), &c);
    EXPECT_THROW(o->child(-1), IndexError);
}

}  // namespace
}  // namespace fl::test
