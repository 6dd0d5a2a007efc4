/*
 * Turns a collider's settings into a Box2D shape in two rounds: the authored numbers are checked
 * first, then the result of applying offset and scale. Only the first round writes an error text;
 * the second just returns empty. Each branch stores its shape as its last step, so a result never
 * carries both a shape and an error.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace fl {

namespace {

// Sides, diameters and edge lengths below this are no shape to Box2D.
constexpr float kMinSize = b2_linearSlop;
// Box2D welds polygon points closer than this and drops points on a line.
constexpr float kWeld = 0.5f * b2_linearSlop;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string str(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    return buf;
}

// Strictly convex, either winding: every point clear of every edge line it is not on, all on
// the same side, and no two points welded together.
std::string convexProblem(const std::vector<b2Vec2>& p) {
    const int n = static_cast<int>(p.size());
    // This has to come first: comparisons with NaN are false, so such a point would slip through
    // the tests below.
    for (const auto& v : p)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return "a point is not a number";
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (b2DistanceSquared(p[i], p[j]) < kWeld * kWeld) return "two points coincide";
    float area2 = 0;
    // Sums to twice the signed area, positive for counter-clockwise: a unit square gives 2, or -2
    // the other way round. Multiplying by the sign lets one test below serve both windings.
    for (int i = 0; i < n; ++i) area2 += b2Cross(p[i], p[(i + 1) % n]);
    const float winding = area2 > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < n; ++i) {
        const b2Vec2 a = p[i];
        const b2Vec2 e = p[(i + 1) % n] - a;
        const float len = e.Length();
        for (int j = 0; j < n; ++j) {
            if (j == i || j == (i + 1) % n) continue;
            // The cross product is the point's distance from the edge line times len, so scaling
            // the limit by len saves a division. For the edge (0,0)-(2,0) and the point (1,1) it
            // is 2, a distance of 1. Testing every point, not just the next one, also rejects
            // outlines that cross themselves.
            if (winding * b2Cross(e, p[j] - a) <= kWeld * len) return "not convex";
        }
    }
    return {};
}

// The offset is added before scaling, so it grows with the object: point (1,0) with offset (1,0)
// at scale (2,1) lands on (4,0).
b2Vec2 place(Vec2 point, Vec2 offset, Vec2 scale) {
    return {(point.x + offset.x) * scale.x, (point.y + offset.y) * scale.y};
}

}  // namespace

ColliderShape ColliderShape::Build(const Collider2D& collider, Vec2 scale) {
    ColliderShape out;
    const Vec2 offset = collider.offset;
    if (!finite(offset)) {
        out.error_ = "offset is not a number";
        return out;
    }
    // No error text here, since the scale is not part of the collider's own settings.
    if (!finite(scale)) return out;

    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        const Vec2 size = box->size();
        if (!finite(size) || std::fabs(size.x) < kMinSize || std::fabs(size.y) < kMinSize) {
            out.error_ = "box size " + str(size.x) + " x " + str(size.y) + " is no area";
            return out;
        }
        // SetAsBox takes half extents, and fabs folds away a mirrored scale or a negative size:
        // size 2 at scale -3 gives 3.
        const float hx = std::fabs(size.x * scale.x) * 0.5f;
        const float hy = std::fabs(size.y * scale.y) * 0.5f;
        if (2 * hx < kMinSize || 2 * hy < kMinSize) return out;
        b2PolygonShape s;
        s.SetAsBox(hx, hy, place({}, offset, scale), 0);
        out.shape_ = s;
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        const float r = circle->radius();
        // A negative radius fails here too, as 2 * r is then below the minimum.
        if (!std::isfinite(r) || 2 * r < kMinSize) {
            out.error_ = "radius " + str(r) + " is no circle";
            return out;
        }
        // A circle stays round: the larger of the two scales sizes it.
        const float scaled = r * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (2 * scaled < kMinSize) return out;
        b2CircleShape s;
        s.m_p = place({}, offset, scale);
        s.m_radius = scaled;
        out.shape_ = s;
    } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        const auto& pts = poly->points();
        const int n = static_cast<int>(pts.size());
        if (n < 3 || n > b2_maxPolygonVertices) {
            out.error_ = "polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) +
                         " points, has " + std::to_string(n);
            return out;
        }
        std::vector<b2Vec2> authored, placed;
        for (const auto& p : pts) {
            // The offset is left out of this copy: it shifts all points alike and does not affect
            // convexity.
            authored.emplace_back(p.x, p.y);
            placed.push_back(place(p, offset, scale));
        }
        if (auto problem = convexProblem(authored); !problem.empty()) {
            out.error_ = "polygon " + problem;
            return out;
        }
        // A good polygon can still fail once placed: a scale.y of 0 puts all its points on one
        // line. A mirroring scale only flips the winding, which the check accepts.
        if (!convexProblem(placed).empty()) return out;
        b2PolygonShape s;
        s.Set(placed.data(), n);
        out.shape_ = s;
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
        const auto& pts = edge->points();
        if (pts.size() < 2) {
            out.error_ = "edge needs two points, has " + std::to_string(pts.size());
            return out;
        }
        if (!finite(pts[0]) || !finite(pts[1]) || (pts[1] - pts[0]).length() < kMinSize) {
            out.error_ = "edge has no length";
            return out;
        }
        const b2Vec2 a = place(pts[0], offset, scale), b = place(pts[1], offset, scale);
        if (b2Distance(a, b) < kMinSize) return out;
        b2EdgeShape s;
        s.SetTwoSided(a, b);
        out.shape_ = s;
    } else {
        out.error_ = "unknown collider kind";
    }
    return out;
}

// The pointer leads into this object's own variant, so it is valid only while the object lives and
// is not assigned over.
const b2Shape* ColliderShape::shape() const {
    return std::visit(
        [](const auto& s) -> const b2Shape* {
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>)
                return nullptr;
            else
                return &s;
        },
        shape_);
}

}  // namespace fl
