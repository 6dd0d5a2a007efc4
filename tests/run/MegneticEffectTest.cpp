// The magnet's pull on pickups, frame by frame at 60 frames a second (20 units a second is a
// third of a unit a frame).
#include <gtest/gtest.h>

#include "run/MegneticEffect.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

// How far a pull moves a pickup in one frame, used for the expected positions below.
constexpr float kFrameStep = 20.0f / 60.0f;

// One character at the origin, known to the pickups through TheGlobals::player. Tests add pickups
// while the scene is live and set the magnet flag themselves.
class MagnetPull : public GameFixture {
protected:
    GameObject* character = nullptr;

    void SetUp() override {
        load([this](Scene& s) {
            character = &s.CreateObject("Player");
            TheGlobals::player = character;
        });
        step();
    }
    GameObject& pickup(Vec3 at) {
        auto& o = scene().CreateObject("Gem");
        o.setPosition(at);
        o.AddComponent<MegneticEffect>();
        return o;
    }
    static bool pulling(GameObject& o) { return o.GetComponent<MegneticEffect>()->pulling(); }
};

// The table puts the reach between 3.4 and 3.6 units. It is measured in three dimensions: (0, 3,
// 2) is only 3 away on screen but √13 ≈ 3.61 with depth, which is too far.
TEST_F(MagnetPull, StartsOnlyWithinReachWhileTheMagnetRuns) {
    struct Case {
        Vec3 at;
        bool magnet;
        bool pulled;
    } cases[] = {
        {{3.4f, 0, 0}, true, true},
        {{2, 2, 0}, true, true},
        {{3.6f, 0, 0}, true, false},
        {{0, 3, 2}, true, false},  // 3.6 away once depth counts
        {{1, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " magnet " << c.magnet);
        TheGlobals::MegnetEffectFlag = c.magnet;
        auto& gem = pickup(c.at);
        step();
        EXPECT_EQ(pulling(gem), c.pulled);
        if (c.pulled) {
            // The depth is dropped before the step is taken, so the whole third of a unit is spent
            // in x and y.
            Vec3 expected = Vec3::MoveTowards({c.at.x, c.at.y, 0}, {0, 0, 0}, kFrameStep);
            EXPECT_NEAR(gem.position().x, expected.x, 1e-5);
            EXPECT_NEAR(gem.position().y, expected.y, 1e-5);
        } else {
            EXPECT_EQ(gem.position(), c.at);
        }
        gem.SetActive(false);
    }
}

// The gem starts √10 ≈ 3.16 away, within reach. Its x still falls by a full step, so the jump in
// depth uses up none of the movement.
TEST_F(MagnetPull, PullFlattensDepth) {
    TheGlobals::MegnetEffectFlag = true;
    auto& gem = pickup({3, 0, -1});
    step();
    EXPECT_NEAR(gem.position().x, 3 - kFrameStep, 1e-5);
    EXPECT_EQ(gem.position().z, 0);
}

// Three units at a third per frame take nine frames. After 1 + 7 the gem is at about x = 1.33 and
// still on its way; two more frames cover the ninth with one to spare for rounding.
TEST_F(MagnetPull, GoesOnAfterTheMagnetEndsAndStopsOnArrival) {
    character->setPosition({1, 1, 0});
    TheGlobals::MegnetEffectFlag = true;
    auto& gem = pickup({4, 1, 0});
    step();
    TheGlobals::MegnetEffectFlag = false;
    step(7);
    EXPECT_TRUE(pulling(gem)) << "the magnet ending must not drop a pickup mid-pull";
    EXPECT_GT(gem.position().x, 1.0f);
    step(2);
    EXPECT_EQ(gem.position(), character->position());
    EXPECT_FALSE(pulling(gem));
    // Moves the character one unit off, well within reach: a pull that had not ended on arrival
    // would now follow it.
    character->setPosition({1, 2, 0});
    step(5);
    EXPECT_EQ(gem.position(), (Vec3{1, 1, 0})) << "arrived and no magnet: left where it is";
}

// Switching a pickup off has to end its pull. Otherwise a pooled gem put back on the track would
// fly to the character with no magnet running.
TEST_F(MagnetPull, PickupCollectedMidPullWaitsForTheMagnetWhenPlacedAgain) {
    TheGlobals::MegnetEffectFlag = true;
    auto& gem = pickup({2, 0, 0});
    step();
    ASSERT_TRUE(pulling(gem));
    gem.SetActive(false);
    TheGlobals::MegnetEffectFlag = false;
    gem.setPosition({1, 8, 0});
    gem.SetActive(true);
    step(10);
    EXPECT_EQ(gem.position(), (Vec3{1, 8, 0}));
    EXPECT_FALSE(pulling(gem));
}

// The pickup has already run a frame with the first character in place. It must look the character
// up anew: the gem is about 7 from the old one but only 2 from the new one, and moves straight
// down toward it.
TEST_F(MagnetPull, FollowsTheCharacterChosenAfterThePickupStarted) {
    auto& gem = pickup({5, 5, 0});
    step();
    auto& chosen = scene().CreateObject("Player 2");
    chosen.setPosition({5, 3, 0});
    TheGlobals::player = &chosen;
    character->SetActive(false);
    TheGlobals::MegnetEffectFlag = true;
    step();
    EXPECT_TRUE(pulling(gem));
    EXPECT_NEAR(gem.position().y, 5 - kFrameStep, 1e-5);
    EXPECT_NEAR(gem.position().x, 5, 1e-5);
}

// Covers both ways of having no character: first a handle whose object was destroyed, then an
// empty handle. The gem is close enough to be pulled, so only the missing character keeps it
// still.
TEST_F(MagnetPull, NoCharacterNoPull) {
    TheGlobals::MegnetEffectFlag = true;
    scene().Destroy(*character);
    step();
    // Still pointing at the character that is gone, as after a scene reload.
    auto& gem = pickup({0.5f, 0, 0});
    step(3);
    TheGlobals::player.reset();
    step(3);
    EXPECT_EQ(gem.position(), (Vec3{0.5f, 0, 0}));
    EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
}  // namespace fl::test
