/*
 * Checks how the character steers, records its path and leads its trail. One fixture fills the
 * path by hand and asks moveAlongPath for the place a given distance back from the newest point.
 * The other runs a live scene with a GameplayController, where each playing frame turns the
 * character, moves it and appends a point, and the trail pieces are then set at fixed distances
 * along that path. Frames are counted exactly, as the speed grows per frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "run/PlayerManager.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

// The walk back along a recorded path, on a bare script (no frames needed).
class PathWalk : public GameFixture {
protected:
    PlayerManager* player = nullptr;
    void SetUp() override {
        load([this](Scene& s) { player = &s.CreateObject("player").AddComponent<PlayerManager>(); });
    }
};

// With no step between two points there is no direction to walk in, so the answer is the origin
// with no rotation, not the single recorded point at (3, 4).
TEST_F(PathWalk, FewerThanTwoPointsGiveTheOrigin) {
    for (size_t n : {0u, 1u}) {
        player->points.assign(n, Vec3{3, 4, 0});
        PathPoint p = player->moveAlongPath(0.1f);
        EXPECT_EQ(p.positionAtPoint(), (Vec3{0, 0, 0}));
        EXPECT_EQ(p.rotationAtPoint(), 0);
    }
}

// The comparison is strict: a path of length 1 can't answer for a distance of 1. At 0.999 the walk
// ends just above the oldest point, at y = 0.001.
TEST_F(PathWalk, APathExactlyAsLongAsAskedIsNotLongEnough) {
    player->points = {{0, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(player->moveAlongPath(1.0f).positionAtPoint(), (Vec3{0, 0, 0}));
    PathPoint p = player->moveAlongPath(0.999f);
    EXPECT_NEAR(p.positionAtPoint().y, 0.001f, 1e-5);
}

TEST_F(PathWalk, ZeroLengthStepsArePassedOver) {
    // Newest last: the repeated points (a pause) must not end the walk.
    player->points = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 2, 0}};
    // The newest distinct point is at y = 2, so going back 1.5 gives 0.5. The repeated points add
    // no length and must not spoil the heading by giving a step without direction.
    PathPoint p = player->moveAlongPath(1.5f);
    EXPECT_NEAR(p.positionAtPoint().y, 0.5f, 1e-5);
    EXPECT_NEAR(p.rotationAtPoint(), 0, 1e-4);
}

// Zero points up and angles grow counter-clockwise, so a step to the right is −90 and one to the
// left 90.
TEST_F(PathWalk, HeadingOfTheStepFollowsTheRotationConvention) {
    struct Case {
        Vec3 to;
        float rotation;
    } cases[] = {{{0, 1, 0}, 0}, {{1, 0, 0}, -90}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}};
    for (auto& c : cases) {
        player->points = {{0, 0, 0}, c.to};
        // 180 and -180 are the same heading.
        EXPECT_NEAR(WrapAngle(player->moveAlongPath(0.25f).rotationAtPoint() - c.rotation), 0, 1e-3)
            << c.to.x << "," << c.to.y;
    }
}

TEST_F(PathWalk, WalksAcrossSeveralSteps) {
    player->points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // The newest point is (1, 1). One unit back reaches the corner at (0, 1) and the remaining
    // half goes down the first step to (0, 0.5).
    PathPoint p = player->moveAlongPath(1.5f);
    EXPECT_NEAR(p.positionAtPoint().x, 0, 1e-5);
    EXPECT_NEAR(p.positionAtPoint().y, 0.5f, 1e-5);
}

// In single precision 200 additions of 0.01 to 2 end just under 4, so one more is made and the
// ramp stops at 4.01. Clamping to the maximum or computing the speed in one go would change this.
TEST(SpeedRamp, EndsAt401AfterTwoHundredAndOneFramesWithoutClamping) {
    // The ramp as the character runs it: per frame, single precision.
    float speed = 2, max = 4;
    int frames = 0;
    while (speed < max) {
        speed += 0.01f;
        ++frames;
    }
    EXPECT_EQ(frames, 201);
    EXPECT_FLOAT_EQ(speed, 4.01f);
}

// A running character in a live scene.
class Steering : public GameFixture {
protected:
    PlayerManager* player = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        load([this](Scene& s) {
            s.CreateObject("controller").AddComponent<GameplayController>();
            obj = &s.CreateObject("player");
            player = &obj->AddComponent<PlayerManager>();
            player->leftMaxAngle = 40;
            player->rightMaxAngle = -40;
            player->rotationSpeed = 5;
        });
        // The first frame runs before the run starts, so the scripts are ready and no path has
        // been recorded when a test begins.
        step();
        TheGlobals::playingMode = true;
    }
};

TEST_F(Steering, SpeedRampMatchesTheSinglePrecisionSequence) {
    // The same count as in SpeedRamp above: still under 4 after 200 frames, 4.01 after the next,
    // then no further growth.
    step(200);
    EXPECT_LT(player->translationSpeed(), 4.0f);
    step();
    EXPECT_FLOAT_EQ(player->translationSpeed(), 4.01f);
    step(10);
    EXPECT_FLOAT_EQ(player->translationSpeed(), 4.01f);
}

// Both events arrive before a frame has run. The release has to win, so the touch doesn't leave
// the character stuck in a hold.
TEST_F(Steering, HoldAndReleaseInOneFrameSwingsRight) {
    hold();
    release();
    step();
    EXPECT_FALSE(player->detectingHold);
    EXPECT_LT(obj->rotation(), 0) << "the heading moved toward the right limit";
}

// The heading closes in on 40 while held and on −40 after release; 240 frames, four seconds, are
// enough to come within 0.01 of each.
TEST_F(Steering, HeldTouchConvergesOnTheLeftLimitAndReleaseSwingsBack) {
    hold();
    step(240);
    EXPECT_TRUE(player->detectingHold);
    EXPECT_NEAR(obj->rotation(), 40, 0.01);
    EXPECT_LE(obj->rotation(), 40.0001f) << "never passes the limit";
    release();
    step(240);
    EXPECT_FALSE(player->detectingHold);
    EXPECT_NEAR(obj->rotation(), -40, 0.01);
    EXPECT_TRUE(TheGlobals::changingDirection);
}

TEST_F(Steering, MovesAlongItsHeadingAndRecordsEveryPlayingFrame) {
    obj->setRotation(0);
    // The right limit is what an untouched character turns toward, so zero keeps it going straight
    // up. A second at more than 2 units a second must then take it past y = 2.
    player->rightMaxAngle = 0;
    size_t before = player->points.size();
    step(60);
    EXPECT_EQ(player->points.size(), before + 60);
    EXPECT_GT(obj->position().y, 2.0f);
    EXPECT_NEAR(obj->position().x, 0, 1e-4);
}

TEST_F(Steering, NothingMovesOutsideARun) {
    TheGlobals::playingMode = false;
    step(30);
    EXPECT_TRUE(player->points.empty());
    EXPECT_EQ(obj->position(), (Vec3{0, 0, 0}));
}

// Paused frames still record a point each, but the character stays put, so they add no length.
// That is why the trail doesn't move, and why moveAlongPath has to cope with repeated points.
TEST_F(Steering, PausedFramesAppendTheSamePointAndLeaveTheTrailStill) {
    auto& controller = *GameplayController::instance;
    auto& piece = scene().CreateObject("piece");
    controller.segments.emplace_back(&piece);
    step(60);
    Vec3 piecePos = piece.position();
    Vec3 pos = obj->position();
    size_t n = player->points.size();
    engine.time().timeScale = 0;
    step(30);
    EXPECT_EQ(player->points.size(), n + 30);
    EXPECT_EQ(player->points.back(), pos);
    EXPECT_EQ(piece.position(), piecePos);
    // Sixty playing frames add 0.6 to the starting speed of 2; the 30 paused ones add nothing.
    EXPECT_FLOAT_EQ(player->translationSpeed(), 2 + 0.01f * 60 + 0.0000f) ;
}

TEST_F(Steering, TrailPiecesSitAtTheirPathDistances) {
    auto& controller = *GameplayController::instance;
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(&scene().CreateObject("piece" + std::to_string(i)));
        controller.segments.emplace_back(pieces.back());
    }
    player->rightMaxAngle = 0;
    // On the first frame the path is one point long: every piece waits at the origin.
    step();
    for (auto* p : pieces) EXPECT_EQ(p->position(), (Vec3{0, 0, 0}));
    step(120);
    Vec3 head = obj->position();
    // The first piece follows 0.65 behind and each later one 0.3 further. On a straight upward
    // path the distance along it equals the difference in y, so heights can be compared directly.
    const float expected[] = {0.65f, 0.95f, 1.25f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(head.y - pieces[i]->position().y, expected[i], 1e-3) << i;
}

TEST_F(Steering, PathRecordStaysSmallOverALongRun) {
    auto& controller = *GameplayController::instance;
    auto& piece = scene().CreateObject("piece");
    controller.segments.emplace_back(&piece);
    // One point per frame would make 10000 points, so staying under 4096 shows that old ones are
    // dropped during the run. The newest stretch has to survive each trim, because the trail is
    // placed from it.
    step(10000);
    EXPECT_LT(player->points.size(), 4096u);
    // The trail still finds its place after a trim.
    EXPECT_NEAR(Vec3::Distance(player->moveAlongPath(0.65f).positionAtPoint(), piece.position()), 0, 0.05);
}

}  // namespace
}  // namespace fl::test
