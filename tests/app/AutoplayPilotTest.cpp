// The autoplay bot's eye and steering on hand-built slopes: what it sees (only what is in
// the view) and which way it swings in the situations that matter.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayPilot.h"
#include "app/AutoplaySight.h"
#include "engine/Camera.h"
#include "engine/physics/Collider2D.h"
#include "run/ContactLayers.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

using app::AutoplayPilot;
using app::AutoplaySight;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWall = 1.7778f;

struct Part {
    Vec2 centre, size;
};

// A slope as the run world lays it out: the camera 1.6 above the character, the walls at the
// view's edges, obstacle parts (solid children of their obstacle) placed by the spawner.
class AutoplaySlope : public GameFixture {
protected:
    Camera* camera = nullptr;
    ObstacleSpawner* spawner = nullptr;
    GameObject* character = nullptr;
    Screen screen{540, 960};

    void build(float x, float heading, const std::vector<Part>& parts, Vec2 cameraAt = {0, 1.6f},
               float halfHeight = 3.1605f) {
        load([&](Scene& s) {
            GameObject& cam = s.CreateObject("Main Camera");
            cam.setPosition({cameraAt.x, cameraAt.y, -10});
            camera = &cam.AddComponent<Camera>();
            camera->orthographicSize = halfHeight;
            for (float side : {-1.0f, 1.0f}) {
                GameObject& wall = s.CreateObject(side < 0 ? "leftEdge" : "rightEdge");
                auto& edge = wall.AddComponent<EdgeCollider2D>();
                edge.setPoints({{side * kWall, -50}, {side * kWall, 50}});
                (side < 0 ? TheGlobals::leftEdge : TheGlobals::rightEdge) = &edge;
            }
            spawner = &s.CreateObject("ObstacleSpawner").AddComponent<ObstacleSpawner>();
            for (const Part& p : parts) {
                GameObject& root = s.CreateObject("Obstacle");
                GameObject& solid = s.CreateObject("Part", &root);
                solid.setLayer(contact::kObstacle);
                solid.setPosition({p.centre.x, p.centre.y, 0});
                solid.AddComponent<BoxCollider2D>(p.size);
                spawner->ObstaclesUsed.emplace_back(&root);
            }
            character = &s.CreateObject("Player");
            character->AddComponent<CircleCollider2D>(0.12f);
            auto& pm = character->AddComponent<PlayerManager>();
            pm.leftMaxAngle = 42;
            pm.rightMaxAngle = -42;
            pm.rotationSpeed = 5;
            pm.setTranslationSpeed(4);
            character->setPosition({x, 0, 0});
            character->setRotation(heading);
        });
    }

    AutoplaySight look() {
        auto sight = AutoplaySight::Look(*camera, spawner, character, screen);
        EXPECT_TRUE(sight);
        return sight.value_or(AutoplaySight{});
    }

    // A pilot whose finger is already down (or up) and free to change its mind.
    static AutoplayPilot pilotHolding(bool hold, const AutoplaySight& like) {
        AutoplayPilot pilot;
        if (!hold) return pilot;
        // Heading right into the right wall: it holds, and keeps holding until it may change.
        AutoplaySight wall = like;
        wall.obstacles.clear();
        wall.position = {1.5f, 0};
        wall.heading = -40;
        for (int i = 0; i < 8; ++i) pilot.steer(wall, kFrame);
        EXPECT_TRUE(pilot.holding());
        return pilot;
    }
};

struct Situation {
    const char* name;
    float x, heading;
    bool holding;
    std::vector<Part> parts;
    bool holds;
};

TEST_F(AutoplaySlope, SwingsAwayFromWhatIsAheadAndFromTheWalls) {
    const Situation situations[] = {
        {"clear, heading right from the left: keeps letting go", -1.0f, -40, false, {}, false},
        {"clear, heading left from the right: keeps holding", 1.0f, 40, true, {}, true},
        {"log across the way to the right: holds", -1.0f, -40, false, {{{-0.1f, 1.0f}, {1.0f, 0.3f}}}, true},
        {"log across the way to the left: lets go", 1.0f, 40, true, {{{0.1f, 1.0f}, {1.0f, 0.3f}}}, false},
        {"rock ahead, a little to the right, while heading up: swings left", 0.0f, 0, false, {{{0.15f, 1.5f}, {0.6f, 0.5f}}}, true},
        {"right wall close: holds", 1.45f, -35, false, {}, true},
        {"left wall close: lets go", -1.45f, 35, true, {}, false},
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        build(s.x, s.heading, s.parts);
        AutoplaySight sight = look();
        ASSERT_EQ(sight.obstacles.size(), s.parts.size());
        AutoplayPilot pilot = pilotHolding(s.holding, sight);
        EXPECT_EQ(pilot.steer(sight, kFrame), s.holds);
    }
}

TEST_F(AutoplaySlope, SeesOnlyWhatIsInTheView) {
    // A short view (a wide screen): the slope 1.5 units above the character is out of sight.
    screen = {1080, 540};
    const float halfHeight = 0.889f;  // the view: y from -0.29 to 1.49
    const Part inSight{{-0.1f, 1.2f}, {1.0f, 0.3f}};
    const Part aboveTheView{{-0.1f, 1.8f}, {1.4f, 0.3f}};
    const Part belowTheView{{-1.0f, -0.7f}, {1.0f, 0.3f}};

    build(-1.0f, -40, {}, {0, 0.6f}, halfHeight);
    bool clearAnswer = AutoplayPilot().steer(look(), kFrame);

    build(-1.0f, -40, {aboveTheView, belowTheView}, {0, 0.6f}, halfHeight);
    AutoplaySight sight = look();
    EXPECT_TRUE(sight.obstacles.empty());
    EXPECT_EQ(AutoplayPilot().steer(sight, kFrame), clearAnswer) << "it acted on something it cannot see";

    // The same log once in view changes its mind: what it did not see would have mattered.
    build(-1.0f, -40, {inSight}, {0, 0.6f}, halfHeight);
    sight = look();
    ASSERT_EQ(sight.obstacles.size(), 1u);
    EXPECT_NE(AutoplayPilot().steer(sight, kFrame), clearAnswer);
}

TEST_F(AutoplaySlope, SeesNothingWithoutTheCharacterOnTheSlope) {
    build(0, 0, {});
    character->SetActive(false);
    EXPECT_FALSE(AutoplaySight::Look(*camera, spawner, character, screen));
    EXPECT_FALSE(AutoplaySight::Look(*camera, spawner, nullptr, screen));
}

}  // namespace
}  // namespace fl::test
