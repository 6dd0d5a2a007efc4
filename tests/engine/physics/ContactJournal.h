#pragma once
// A script that writes every contact its object hears of into a shared journal, and helpers
// that put colliders on objects.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/physics/Collider2D.h"

namespace fl::test {

using Journal = std::vector<std::string>;

// Lines read "<own object>:trigger:<other object>" or "<own object>:collision:<other object>".
class ContactJournal : public Script {
public:
    explicit ContactJournal(Journal* journal) : journal_(journal) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        journal_->push_back(gameObject().name() + ":trigger:" + other.gameObject().name());
    }
    void OnCollisionEnter2D(Collision2D& c) override {
        // The other object and collider, then this side's own collider.
        bool consistent = &c.collider.gameObject() == &c.gameObject && &c.otherCollider.gameObject() == &gameObject();
        journal_->push_back(gameObject().name() + ":collision:" +
                            (consistent ? c.gameObject.name() : "<mixed-up collision>"));
    }

private:
    Journal* journal_;
};

enum class Shape { Box, Circle, Polygon, Edge };

inline const char* shapeName(Shape s) {
    switch (s) {
        case Shape::Box: return "Box";
        case Shape::Circle: return "Circle";
        case Shape::Polygon: return "Polygon";
        case Shape::Edge: return "Edge";
    }
    return "?";
}

// Each about one unit across, centred on the object: a unit box, a circle of radius 0.5, a
// triangle and a horizontal edge two units long.
inline Collider2D& addCollider(GameObject& o, Shape s, bool trigger) {
    Collider2D* c = nullptr;
    switch (s) {
        case Shape::Box: c = &o.AddComponent<BoxCollider2D>(Vec2{1, 1}); break;
        case Shape::Circle: c = &o.AddComponent<CircleCollider2D>(0.5f); break;
        case Shape::Polygon:
            c = &o.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
            break;
        case Shape::Edge: {
            auto& e = o.AddComponent<EdgeCollider2D>();
            e.setPoints({{-1, 0}, {1, 0}});
            c = &e;
            break;
        }
    }
    c->isTrigger = trigger;
    return *c;
}

// An object with one collider and a journal script.
inline GameObject& contactObject(Scene& scene, const std::string& name, Journal& journal, Shape s, bool trigger,
                                 Vec3 position, GameObject* parent = nullptr) {
    auto& o = scene.CreateObject(name, parent);
    o.setPosition(position);
    addCollider(o, s, trigger);
    o.AddComponent<ContactJournal>(&journal);
    return o;
}

inline int countOf(const Journal& j, const std::string& line) {
    return static_cast<int>(std::count(j.begin(), j.end(), line));
}

}  // namespace fl::test
