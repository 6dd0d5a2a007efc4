#pragma once
// The Box2D shape of a collider at a given world scale, in its body's frame (offset and scale
// applied). Box2D asserts on shapes it cannot hold, so every shape is checked here first:
// a collider authored wrong (a polygon that is not convex or has the wrong point count, a
// box or edge of no size, a radius of zero) comes back without a shape and with an error
// text; one that is only squashed to nothing by its scale comes back without a shape and
// without an error, since shrinking an object away is a normal thing to do.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <string>
#include <variant>

#include "engine/Math.h"

namespace fl {

class Collider2D;

class ColliderShape {
public:
    ColliderShape() = default;
    static ColliderShape Build(const Collider2D& collider, Vec2 scale);

    // The shape, or nullptr when there is none.
    const b2Shape* shape() const;
    // Why the collider as authored has no shape; empty when it is fine.
    const std::string& error() const { return error_; }

private:
    std::variant<std::monostate, b2CircleShape, b2PolygonShape, b2EdgeShape> shape_;
    std::string error_;
};

}  // namespace fl
