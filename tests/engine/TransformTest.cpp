/*
 * Checks how objects are placed, turned and parented, and the angle and vector helpers. Angles are
 * degrees about z, positive ones turning counterclockwise, and an object's heading is its up
 * direction. Placement tests build objects in an empty scene and compare positions within 1e-4, as
 * rotation leaves rounding errors; the helper tests need no scene.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace fl::test {
namespace {

class Transforms : public EngineFixture {
protected:
    void SetUp() override {
        load([](Scene&) {});
    }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Transforms, HeadingFollowsRotationAboutZ) {
    struct Case {
        float deg;
        Vec3 up;
    } cases[] = {{0, {0, 1, 0}}, {90, {-1, 0, 0}}, {-90, {1, 0, 0}}, {180, {0, -1, 0}}};
    auto& o = scene().CreateObject("o");
    for (auto& c : cases) {
        o.setRotation(c.deg);
        expectNear(o.up(), c.up);
    }
}

TEST_F(Transforms, ChildWorldPositionComposesParentMoveRotateScale) {
    auto& p = scene().CreateObject("p");
    auto& c = scene().CreateObject("c", &p);
    p.setLocalPosition({1, 2, 0});
    p.setLocalRotation(90);
    p.setLocalScale({2, 2, 1});
    c.setLocalPosition({1, 0, 0});
    // Scale, then rotation, then move: (1,0,0) doubles to (2,0,0), turns by 90 degrees to (0,2,0)
    // and shifts by (1,2,0) to (1,4,0).
    expectNear(c.position(), {1, 4, 0});
    c.setPosition({0, 0, 0});
    expectNear(c.position(), {0, 0, 0});
    // Setting a world position must rewrite the local one to match, so mapping back through the
    // parent gives the stored local position.
    expectNear(p.InverseTransformPoint(c.position()), c.localPosition());
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementWhenAsked) {
    auto& cam = scene().CreateObject("camera");
    cam.setPosition({0, 10, -10});
    auto& wall = scene().CreateObject("wall");
    wall.setPosition({-1.5f, 3, 0});
    wall.SetParent(&cam, true);
    expectNear(wall.position(), {-1.5f, 3, 0});
    cam.setPosition({0, 20, -10});
    // Once attached, the wall keeps its offset from the camera: the camera rises by 10, so 3
    // becomes 13.
    expectNear(wall.position(), {-1.5f, 13, 0});
}

TEST_F(Transforms, TranslateMovesAlongTheHeading) {
    auto& o = scene().CreateObject("o");
    o.setRotation(-90);  // heading +x
    o.Translate({0, 2, 0});
    expectNear(o.position(), {2, 0, 0});
}

TEST_F(Transforms, CycleInHierarchyIsRefused) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b", &a);
    // b already hangs under a, so putting a under b would close a loop.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
}

TEST(MathAngles, SlerpTakesTheShortWayAndClamps) {
    // The short way from 170 to -170 is 20 degrees through 180, so halfway is 180 and not 0.
    EXPECT_NEAR(SlerpAngle(170, -170, 0.5f), 180, 1e-4);
    EXPECT_NEAR(SlerpAngle(0, 40, 2.0f), 40, 1e-4);
    EXPECT_NEAR(SlerpAngle(0, 40, -1.0f), 0, 1e-4);
    // A quarter of the -40 degrees from 10 to -30 is -10, which ends at 0.
    EXPECT_NEAR(SlerpAngle(10, -30, 0.25f), 0, 1e-4);
}

TEST(MathMove, MoveTowardsLandsExactlyOnTarget) {
    Vec3 t{1, 1, 0};
    EXPECT_EQ(Vec3::MoveTowards({0.9f, 1, 0}, t, 0.5f), t);
    Vec3 mid = Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1);
    // The target is 5 away, so a step of 1 covers a fifth of it: 3/5 and 4/5.
    EXPECT_NEAR(mid.x, 0.6f, 1e-6);
    EXPECT_NEAR(mid.y, 0.8f, 1e-6);
}

}  // namespace
}  // namespace fl::test
