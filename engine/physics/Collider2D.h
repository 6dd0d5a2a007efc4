#pragma once
// Colliders on scene objects: boxes, circles, polygons and two-point edges, each either a
// trigger or solid. Shapes are in the object's local space (its world transform applies).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace fl {

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};
    // Bumped whenever the shape changes, so the physics world rebuilds it.
    unsigned shapeVersion() const { return shapeVersion_; }
    void shapeChanged() { ++shapeVersion_; }

private:
    unsigned shapeVersion_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; shapeChanged(); }
private:
    Vec2 size_;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; shapeChanged(); }
private:
    float radius_;
};

// A convex polygon of 3 to 8 points, counter-clockwise or clockwise.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); shapeChanged(); }
private:
    std::vector<Vec2> points_;
};

// A segment between two points.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() : points_{{0, 0}, {0, 1}} {}
    const std::vector<Vec2>& points() const { return points_; }
    // Exactly two points are used; fewer leave the edge without a shape.
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); shapeChanged(); }
private:
    std::vector<Vec2> points_;
};

// What a solid contact tells each side: the other object and collider, and its own.
struct Collision2D {
    GameObject& gameObject;      // the other object
    Collider2D& collider;        // the other collider
    Collider2D& otherCollider;   // this side's collider
};

}  // namespace fl
