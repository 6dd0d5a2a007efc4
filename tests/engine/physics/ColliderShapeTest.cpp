// Colliders become Box2D shapes in their body's frame, or no shape with an error when Box2D
// could not hold them (it would assert), or no shape without an error when only the scale
// squashes them to nothing.
#include <gtest/gtest.h>

#include <box2d/b2_collision.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShape.h"

namespace fl::test {
namespace {

// Size and offset are given before scaling. The scale goes to Build separately, so one collider
// can be tried under several scales.
std::unique_ptr<Collider2D> box(Vec2 size, Vec2 offset = {}) {
    auto c = std::make_unique<BoxCollider2D>(size);
    c->offset = offset;
    return c;
}
std::unique_ptr<Collider2D> circle(float r, Vec2 offset = {}) {
    auto c = std::make_unique<CircleCollider2D>(r);
    c->offset = offset;
    return c;
}
std::unique_ptr<Collider2D> polygon(std::vector<Vec2> points) {
    return std::make_unique<PolygonCollider2D>(std::move(points));
}
std::unique_ptr<Collider2D> edge(std::vector<Vec2> points) {
    auto c = std::make_unique<EdgeCollider2D>();
    c->setPoints(std::move(points));
    return c;
}

// Points run counter-clockwise from (r, 0), and the first is not repeated at the end, since a
// repeated point is itself an error case below.
std::vector<Vec2> regular(int n, float r) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * i / n;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// Squashed and Error both mean no shape, but they differ in cause. Squashed comes from the scale
// alone and is not reported, because the object may grow back; Error means the collider's own data
// is unusable and must carry a message.
enum class Outcome { Shape, Squashed, Error };

// The collider comes from a function, so it is built when its row runs and not during static
// initialisation. Rows without a shape leave the bounds at their defaults, which are then not
// read.
struct Case {
    const char* name;
    std::function<std::unique_ptr<Collider2D>()> make;
    Vec2 scale;
    Outcome outcome;
    // For a shape: its bounds in the body's frame (Box2D's skin of 0.01 on polygons aside).
    Vec2 lower{}, upper{};
};

// Offset scales along with size: a box 2 wide at x = 1, scaled by 2, spans (1 - 1) * 2 = 0 to (1 +
// 1) * 2 = 4. A circle stays round, so scale {1, 3} gives radius 0.5 * 3 = 1.5. Mirroring reverses
// a polygon's winding, yet it must still build. Eight points are Box2D's usual limit, hence the
// octagon and nine-point rows. The pentagram turns the same way at every corner, so checking turn
// directions alone would accept it.
const Case kCases[] = {
    {"unit box", [] { return box({1, 1}); }, {1, 1}, Outcome::Shape, {-0.5f, -0.5f}, {0.5f, 0.5f}},
    {"box offset then scaled", [] { return box({2, 1}, {1, 0}); }, {2, 1}, Outcome::Shape, {0, -0.5f}, {4, 0.5f}},
    {"box mirrored", [] { return box({1, 1}); }, {-2, 1}, Outcome::Shape, {-1, -0.5f}, {1, 0.5f}},
    {"box of no width", [] { return box({0, 1}); }, {1, 1}, Outcome::Error},
    {"box scaled flat", [] { return box({1, 1}); }, {1, 0}, Outcome::Squashed},
    {"circle", [] { return circle(0.5f, {0, 1}); }, {1, 1}, Outcome::Shape, {-0.5f, 0.5f}, {0.5f, 1.5f}},
    {"circle takes the larger scale", [] { return circle(0.5f); }, {1, 3}, Outcome::Shape, {-1.5f, -1.5f}, {1.5f, 1.5f}},
    {"circle of radius zero", [] { return circle(0); }, {1, 1}, Outcome::Error},
    {"circle of negative radius", [] { return circle(-1); }, {1, 1}, Outcome::Error},
    {"circle scaled away", [] { return circle(1); }, {0, 0}, Outcome::Squashed},
    {"triangle", [] { return polygon({{0, 0}, {1, 0}, {0, 1}}); }, {1, 1}, Outcome::Shape, {0, 0}, {1, 1}},
    {"clockwise square", [] { return polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}); }, {1, 1}, Outcome::Shape, {0, 0}, {1, 1}},
    {"octagon", [] { return polygon(regular(8, 1)); }, {1, 1}, Outcome::Shape, {-1, -1}, {1, 1}},
    {"polygon mirrored", [] { return polygon({{0, 0}, {1, 0}, {0, 1}}); }, {-1, 2}, Outcome::Shape, {-1, 0}, {0, 2}},
    {"two points", [] { return polygon({{0, 0}, {1, 0}}); }, {1, 1}, Outcome::Error},
    {"nine points", [] { return polygon(regular(9, 1)); }, {1, 1}, Outcome::Error},
    {"concave arrow", [] { return polygon({{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}); }, {1, 1}, Outcome::Error},
    {"crossed square", [] { return polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}); }, {1, 1}, Outcome::Error},
    {"pentagram", [] { auto p = regular(5, 1); return polygon({p[0], p[2], p[4], p[1], p[3]}); }, {1, 1}, Outcome::Error},
    {"point on an edge", [] { return polygon({{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}); }, {1, 1}, Outcome::Error},
    {"repeated point", [] { return polygon({{0, 0}, {1, 0}, {1, 0}, {0, 1}}); }, {1, 1}, Outcome::Error},
    {"polygon scaled flat", [] { return polygon({{0, 0}, {1, 0}, {0, 1}}); }, {1, 0}, Outcome::Squashed},
    {"edge", [] { return edge({{-1, 0}, {1, 0}}); }, {2, 1}, Outcome::Shape, {-2, 0}, {2, 0}},
    {"edge uses its first two points", [] { return edge({{0, 0}, {0, 1}, {5, 5}}); }, {1, 1}, Outcome::Shape, {0, 0}, {0, 1}},
    {"edge of one point", [] { return edge({{0, 0}}); }, {1, 1}, Outcome::Error},
    {"edge of no length", [] { return edge({{1, 1}, {1, 1}}); }, {1, 1}, Outcome::Error},
    {"edge scaled away", [] { return edge({{0, 0}, {0, 1}}); }, {1, 0}, Outcome::Squashed},
    {"offset not a number", [] { return box({1, 1}, {std::nanf(""), 0}); }, {1, 1}, Outcome::Error},
};

TEST(PhysicsColliderShape, BuildsCheckedShapesInTheBodyFrame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto collider = c.make();
        ColliderShape s = ColliderShape::Build(*collider, c.scale);
        // Both outcomes are compared as equalities, so a shape that comes with an error fails, and
        // so does a missing shape with no reason given where one is due.
        EXPECT_EQ(s.shape() != nullptr, c.outcome == Outcome::Shape);
        EXPECT_EQ(!s.error().empty(), c.outcome == Outcome::Error) << s.error();
        if (!s.shape()) continue;
        b2AABB bounds;
        b2Transform identity;
        identity.SetIdentity();
        // The identity transform leaves the bounds in the body's frame, where the table states
        // them. Child 0 is the only child that circles, polygons and single edges have.
        s.shape()->ComputeAABB(&bounds, identity, 0);
        // Wider than the 0.01 skin that Box2D adds around polygons and edges, yet far smaller than
        // any difference between a right and a wrong scale or offset in the table.
        const float tol = 0.02f;
        EXPECT_NEAR(bounds.lowerBound.x, c.lower.x, tol);
        EXPECT_NEAR(bounds.lowerBound.y, c.lower.y, tol);
        EXPECT_NEAR(bounds.upperBound.x, c.upper.x, tol);
        EXPECT_NEAR(bounds.upperBound.y, c.upper.y, tol);
    }
}

}  // namespace
}  // namespace fl::test
