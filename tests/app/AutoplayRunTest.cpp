// The autoplay bot with its finger on a headless device: it weaves on a clear slope through
// the character's own steering, and plays the real gameplay scene through its buttons: the
// play button, the continue offer (taken or declined) and restart after a game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/AutoplayPlatform.h"
#include "app/scenes/GameScenes.h"
#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "flow/GameplayController.h"
#include "platform/HeadlessPlatform.h"
#include "run/BoundryColliders.h"
#include "run/CameraMove.h"
#include "run/ContactLayers.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"

namespace fl::test {
namespace {

// Given to both the bot and the engine, so each test starts the two from the same value.
constexpr uint32_t kSeed = 11;
constexpr int kSecond = 60;  // headless frames

// Member order matters here: the finger is built from the device and the bot, and the engine from
// the finger. Destruction runs the other way, so the engine goes first.
class AutoplayRun : public ::testing::Test {
protected:
    MemoryPrefStore prefs;
    HeadlessPlatform device;
    app::Autoplay bot{{kSeed, ""}};
    app::AutoplayPlatform finger{device, bot};
    Engine engine{finger, kSeed};
    LogCapture log;

    AutoplayRun() {
        GamePreferences::UseStore(&prefs);
        TheGlobals::ResetAllForTests();
        GameplayController::instance.reset();
        // The engine needs the finger to be built, so the finger can only be told about the engine
        // afterwards.
        finger.watch(engine);
    }
    // The body runs before the members are destroyed, so the globals are cleared while the engine
    // still exists and the preferences stop pointing at the store before it goes.
    ~AutoplayRun() override {
        TheGlobals::ResetAllForTests();
        GameplayController::instance.reset();
        GamePreferences::UseStore(nullptr);
    }

    void load(const char* name, std::function<void(Scene&)> build) {
        engine.scenes().Register(name, std::move(build));
        engine.scenes().LoadScene(name);
        // Carries out the load at once, so the new scene is there on return without a frame having
        // been stepped.
        engine.scenes().applyPending();
    }
    // Steps until `done` answers true, at most `frames` frames; true if it did.
    bool stepUntil(int frames, const std::function<bool()>& done) {
        // The question is put before each step and once more after the last one, so a condition
        // that already holds costs no frame.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.step();
        }
        return done();
    }
    GameObject* character() { return TheGlobals::player.getOrNull(); }
    bool playing() {
        GameObject* c = character();
        // The null check comes before the character is used, so a scene with no player simply
        // counts as not playing. A frozen clock counts as not playing too.
        return TheGlobals::playingMode && !TheGlobals::playerDead && c && c->activeInHierarchy() &&
               engine.time().timeScale > 0;
    }
};

TEST_F(AutoplayRun, WeavesBetweenTheWallsOfAClearSlope) {
    load("Clear slope", [](Scene& s) {
        GameObject& player = s.CreateObject("Player");
        player.AddComponent<CircleCollider2D>(0.12f);
        auto& pm = player.AddComponent<PlayerManager>();
        pm.leftMaxAngle = 42;
        pm.rightMaxAngle = -42;
        pm.rotationSpeed = 5;
        GameObject& cam = s.CreateObject("Main Camera");
        cam.setPosition({0, 1.6f, -10});
        cam.AddComponent<Camera>().orthographicSize = 3.1605f;
        auto& follow = cam.AddComponent<CameraMove>();
        follow.playerTrans = &player;
        follow.offset = {0, -1.6f, 0};
        cam.AddComponent<BoundryColliders>();
        TheGlobals::player = &player;
    });
    TheGlobals::playingMode = true;
    engine.step();  // the walls go up

    // Read only after the step above, which puts up the walls. The test compares the distance from
    // x = 0 with this one value, so it relies on the left wall standing at the mirrored place.
    const float wall = TheGlobals::rightEdge->points().front().x, radius = 0.12f;
    float leftmost = 0, rightmost = 0;
    int swings = 0;
    bool down = bot.fingerDown();
    for (int i = 0; i < 20 * kSecond; ++i) {
        engine.step();
        float x = character()->position().x;
        ASSERT_LT(std::abs(x), wall - radius) << "touched a wall at frame " << i;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        // Presses and releases both count, so the ten swings asked for below amount to five of
        // each.
        if (bot.fingerDown() != down) ++swings;
        down = bot.fingerDown();
    }
    // Twenty seconds for 50 units: the character has to average more than 2.5 units a second.
    EXPECT_GT(character()->position().y, 50) << "the run went on";
    EXPECT_GE(swings, 10) << "it weaves rather than riding one way";
    EXPECT_LT(leftmost, -0.2f);
    EXPECT_GT(rightmost, 0.2f);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

class AutoplayGame : public AutoplayRun {
protected:
    AutoplayGame() {
        load(app::kGameplayScene, app::BuildGameplayScene);
        engine.step();  // the run controller registers
    }

    // Follows the current instance, so after a restart it answers for the new scene. Tests that
    // need the crashed run keep their own handle.
    GameplayController& controller() { return *GameplayController::instance; }
    // A reload can leave the handle dead, so that is checked before the panel is followed.
    static bool shown(const ObjectHandle& panel) { return panel.alive() && panel->activeInHierarchy(); }

    // Puts the character on one obstacle part after another until it crashes (a running
    // shield takes the first hit).
    void crash() {
        // Counts on from frame to frame, so each placement tries the next part. With three parts
        // the order is 0, 1, 2, 0, and a hit that a shield absorbed is followed by another one
        // elsewhere.
        size_t next = 0;
        bool down = stepUntil(10 * kSecond, [&] {
            if (TheGlobals::playerDead) return true;
            if (!playing()) return false;
            // Gathered afresh each frame, because the spawner may have moved or replaced its
            // obstacles since the last one.
            std::vector<GameObject*> parts;
            for (const ObjectHandle& placed : TheGlobals::_spawner->ObstaclesUsed)
                for (GameObject* part : placed.get().children())
                    if (part->layer() == contact::kObstacle && part->activeInHierarchy()) parts.push_back(part);
            if (!parts.empty()) character()->setPosition(parts[next++ % parts.size()]->position());
            return false;
        });
        // A fatal failure leaves only this helper; the calling test carries on.
        ASSERT_TRUE(down) << "no crash";
    }
};

TEST_F(AutoplayGame, PlaysFromThePlayButtonWithoutAnErrorLine) {
    ASSERT_TRUE(shown(controller().StartPanel));
    EXPECT_FALSE(TheGlobals::playingMode);
    engine.run(30 * kSecond);

    EXPECT_FALSE(shown(controller().StartPanel)) << "the play button was not tapped";
    EXPECT_GT(TheGlobals::_spawner->obstacleSpawned, 40) << "obstacles passed and placed again";
    for (const std::string& e : log.errors()) ADD_FAILURE() << e;
}

TEST_F(AutoplayGame, RestartsFromTheGameOverPanel) {
    ASSERT_TRUE(stepUntil(5 * kSecond, [&] { return playing(); }));
    // With no gems to pay with, the crash is meant to end at the game over panel.
    GamePreferences::SetGems(0);
    crash();
    // Keeps hold of the controller that saw the crash. When the restart replaces the scene this
    // handle goes dead, which is the sign the wait below looks for.
    Handle<GameplayController> crashed = GameplayController::instance;
    bool gameOverSeen = false;
    ASSERT_TRUE(stepUntil(10 * kSecond, [&] {
        // Remembered across frames, because the panel can no longer be asked once its controller
        // is gone.
        gameOverSeen = gameOverSeen || (crashed.alive() && shown(crashed->GameOverPanel));
        return !crashed.alive();
    })) << "no restart";
    EXPECT_TRUE(gameOverSeen);
    // A restart goes straight into a new run, past the start panel.
    EXPECT_TRUE(stepUntil(kSecond, [&] { return playing(); }));
    EXPECT_FALSE(shown(controller().StartPanel));
    for (const std::string& e : log.errors()) ADD_FAILURE() << e;
}

TEST_F(AutoplayGame, AnswersEveryContinueOfferSometimesEachWay) {
    ASSERT_TRUE(stepUntil(5 * kSecond, [&] { return playing(); }));
    // A large stock, meant to keep the offer affordable through all twelve crashes.
    GamePreferences::SetGems(100000);
    int continued = 0, declined = 0;
    for (int offer = 0; offer < 12; ++offer) {
        SCOPED_TRACE("offer " + std::to_string(offer));
        crash();
        Handle<GameplayController> crashed = GameplayController::instance;
        bool offerSeen = false;
        ASSERT_TRUE(stepUntil(20 * kSecond, [&] {
            // A dead controller means the offer was declined and the bot restarted. The other way
            // out is an offer that was seen, has closed and has given way to play in the same
            // scene.
            if (!crashed.alive()) return true;
            offerSeen = offerSeen || shown(crashed->GameContinuePanel);
            return offerSeen && !shown(crashed->GameContinuePanel) && playing();
        })) << "the offer was left unanswered";
        EXPECT_TRUE(offerSeen);
        (crashed.alive() ? continued : declined) += 1;
        ASSERT_TRUE(stepUntil(5 * kSecond, [&] { return playing(); }));
    }
    EXPECT_GT(continued, 0);
    EXPECT_GT(declined, 0);
    for (const std::string& e : log.errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace fl::test
