/*
 * Checks how the camera's scripts share one view: fitting its size to the screen, placing walls at
 * its edges, following the player and shaking after a crash. The rig sets the screen, loads a
 * scene with these scripts on one camera object and runs a frame, after which a test moves the
 * player or camera and steps on. The walls and the run flag are reached through TheGlobals, while
 * the camera, player and shake are kept as pointers into the loaded scene.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/physics/Collider2D.h"
#include "run/BoundryColliders.h"
#include "run/CameraMove.h"
#include "run/CameraShake.h"
#include "run/CameraSizeManager.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

class CameraRig : public GameFixture {
protected:
    GameObject* cam = nullptr;
    GameObject* player = nullptr;
    CameraShake* shake = nullptr;
    // Must be called first in each test, as the pointers above are null until it has loaded the
    // scene. The screen is set before loading, so the scripts see it from their first frame.
    void build(Screen screen) {
        platform.setScreen(screen);
        load([this](Scene& s) {
            cam = &s.CreateObject("Main Camera");
            cam->setPosition({0, 0, -10});
            cam->AddComponent<Camera>().orthographicSize = 5;
            cam->AddComponent<CameraSizeManager>();
            auto& move = cam->AddComponent<CameraMove>();
            move.offset = {0, -1.5f, 0};
            shake = &cam->AddComponent<CameraShake>();
            cam->AddComponent<BoundryColliders>();
            player = &s.CreateObject("player");
            move.playerTrans = player;
        });
        step();
    }
};

// The half height is the fixed half width times h / w: 1.7778 × 1920 / 1080 = 3.1605, and 1.7778 ×
// 2340 / 1080 = 3.8519. A 540 × 960 screen has the first one's shape and so the same answer.
struct FitCase {
    int w, h;
    float halfHeight;
};
class ScreenFit : public CameraRig, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScreenFit, HalfHeightKeepsTheSameWidthOnEveryScreen) {
    auto c = GetParam();
    build({c.w, c.h});
    Camera& camera = *cam->GetComponent<Camera>();
    EXPECT_NEAR(camera.orthographicSize, c.halfHeight, 1e-4);
    EXPECT_NEAR(camera.halfWidth(engine.screen()), 1.7778f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(, ScreenFit,
                         ::testing::Values(FitCase{1080, 1920, 3.1605f}, FitCase{1080, 2340, 3.8519f},
                                           FitCase{540, 960, 3.1605f}));

TEST_F(CameraRig, WallsStandAtTheVisibleEdgesAndTravelWithTheCamera) {
    build({1080, 2340});
    ASSERT_TRUE(TheGlobals::leftEdge.alive());
    ASSERT_TRUE(TheGlobals::rightEdge.alive());
    auto& left = *TheGlobals::leftEdge;
    auto& right = *TheGlobals::rightEdge;
    EXPECT_EQ(left.gameObject().name(), "leftEdge");
    EXPECT_EQ(right.gameObject().name(), "rightEdge");
    EXPECT_EQ(left.gameObject().layer(), 16);
    // Collider points are local to the wall's object, so they are turned into world positions
    // before being compared with the view's edges.
    Vec3 a = left.gameObject().TransformPoint({left.points()[0].x, left.points()[0].y, 0});
    Vec3 b = right.gameObject().TransformPoint({right.points()[0].x, right.points()[0].y, 0});
    EXPECT_NEAR(a.x, -1.7778f, 1e-3);
    EXPECT_NEAR(b.x, 1.7778f, 1e-3);
    EXPECT_NEAR(a.y, -3.8519f, 1e-3) << "walls span the fitted view, not the stored size";
    EXPECT_NEAR(b.y, 3.8519f, 1e-3);
    // No frame is run between this move and the next measurement: the wall has to travel through
    // its transform, not through a script catching up later.
    cam->setPosition({0, 20, -10});
    Vec3 moved = left.gameObject().TransformPoint({left.points()[0].x, left.points()[0].y, 0});
    EXPECT_NEAR(moved.y, 20 - 3.8519f, 1e-3);
}

TEST_F(CameraRig, FollowKeepsTheCameraBelowTheCharacterWithoutSidewaysMoves) {
    build({540, 960});
    TheGlobals::playingMode = true;
    player->setPosition({1.2f, 7, 0});
    step();
    // The offset is taken away from the player's height: 7 − (−1.5) = 8.5. The player's x of 1.2
    // is ignored and the camera keeps its own depth.
    EXPECT_EQ(cam->position(), (Vec3{0, 8.5f, -10}));
}

TEST_F(CameraRig, CrashShakeJittersOnlySidewaysWhileTheFollowRunsAndRestores) {
    build({540, 960});
    TheGlobals::playingMode = true;
    player->setPosition({0, 3, 0});
    step();
    Vec3 before = cam->position();
    shake->ShakeCamera(0.2f);
    bool movedSideways = false;
    // A shake of 0.2 seconds lasts 12 frames at 60 a second, so these 11 lie within it. The height
    // stays at 3 + 1.5 = 4.5 throughout, and the five frames after the loop run past the end.
    for (int i = 0; i < 11; ++i) {
        step();
        EXPECT_FLOAT_EQ(cam->position().y, 4.5f) << "frame " << i;
        movedSideways |= cam->position().x != before.x;
    }
    EXPECT_TRUE(movedSideways);
    step(5);
    EXPECT_FLOAT_EQ(cam->position().x, before.x);
    EXPECT_FLOAT_EQ(cam->position().z, before.z);
}

TEST_F(CameraRig, ShakeDoesNotRunDownWhileFrozen) {
    build({540, 960});
    shake->ShakeCamera(0.2f);
    // With time scaled to zero the frames still run but no time passes, so 60 of them must leave
    // the whole duration.
    engine.time().timeScale = 0;
    step(60);
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.2f);
}

}  // namespace
}  // namespace fl::test
