#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Script.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactFinder.h"
#include "engine/physics/LayerMatrix.h"

namespace fl {

namespace {

bool finite(float f) { return std::isfinite(f); }

// Where an object stands in the world, as its body needs it: the composition of
// GameObject::position(), rotation() and lossyScale(), in one walk up the hierarchy and with no
// trigonometry for the unrotated. Nothing when the object or one above it is inactive.
struct Placement {
    b2Vec2 position;
    float angle;  // radians
    Vec2 scale;
};

std::optional<Placement> placementOf(const GameObject& o) {
    if (!o.activeSelf() || o.pendingDestroy()) return std::nullopt;
    Vec3 p = o.localPosition();
    Vec3 s = o.localScale();
    float deg = o.localRotation();
    for (const GameObject* up = o.parent(); up; up = up->parent()) {
        if (!up->activeSelf()) return std::nullopt;
        const Vec3 us = up->localScale();
        p = {p.x * us.x, p.y * us.y, 0};
        if (const float r = up->localRotation(); r != 0) {
            p = RotateZ(p, r);
            deg += r;
        }
        p += up->localPosition();
        s = {s.x * us.x, s.y * us.y, 0};
    }
    return Placement{{p.x, p.y}, deg * kDeg2Rad, {s.x, s.y}};
}

}  // namespace

struct Physics2D::Impl {
    // What the contact finder knows of one collider.
    struct Entry {
        Handle<Collider2D> collider;
        GameObject* object;  // read only while the collider is alive
        uint64_t order;      // creation order of the collider
        std::optional<ContactFinder::Id> body;  // while it takes part and has a shape
        ColliderShape shape;
        // What the shape was built from.
        bool built = false;
        unsigned version = 0;
        Vec2 scale, offset;
        std::optional<unsigned> reportedVersion;  // a shape error is logged once per version
        bool reportedTransform = false;
        b2Vec2 position{0, 0};
        float angle = 0;
        int layer = 0;
    };

    explicit Impl(const LayerMatrix& layers)
        : layers(layers), finder([this](void* a, void* b) { return meets(*static_cast<Entry*>(a), *static_cast<Entry*>(b)); }) {}

    bool meets(const Entry& a, const Entry& b) const {
        return a.object != b.object && layers.collides(a.layer, b.layer);
    }

    void removeBody(Entry& e) {
        if (!e.body) return;
        finder.remove(*e.body);
        e.body.reset();
    }

    void rebuildShape(Entry& e, const Collider2D& c, Vec2 scale) {
        e.built = true;
        e.version = c.shapeVersion();
        e.scale = scale;
        e.offset = c.offset;
        e.shape = ColliderShape::Build(c, scale);
        if (!e.shape.error().empty() && e.reportedVersion != e.version) {
            e.reportedVersion = e.version;
            Log::Error(Demangle(typeid(c).name()) + " on '" + e.object->name() + "': " + e.shape.error() +
                       "; it takes part in no contacts");
        }
    }

    // Places the collider's body from its object's current world transform. Returns false
    // once the collider is gone for good.
    bool sync(Entry& e) {
        Collider2D* c = e.collider.getOrNull();
        if (!c) {
            removeBody(e);
            return false;
        }
        const GameObject& o = *e.object;
        const std::optional<Placement> placed = c->enabled() ? placementOf(o) : std::nullopt;
        if (!placed) {
            removeBody(e);
            return true;
        }
        const auto [position, angle, scale] = *placed;
        if (!finite(position.x) || !finite(position.y) || !finite(angle) || !finite(scale.x) || !finite(scale.y)) {
            if (!e.reportedTransform)
                Log::Error("collider on '" + o.name() + "' has a transform that is not a number; "
                           "it takes part in no contacts until it has one");
            e.reportedTransform = true;
            removeBody(e);
            return true;
        }
        e.reportedTransform = false;

        bool reshaped = false;
        if (!e.built || e.version != c->shapeVersion() || !(e.scale == scale) || !(e.offset == c->offset)) {
            rebuildShape(e, *c, scale);
            reshaped = true;
        }
        const b2Shape* shape = e.shape.shape();
        if (!shape) {
            removeBody(e);
            return true;
        }
        const bool moved = !(position == e.position) || angle != e.angle;
        e.position = position;
        e.angle = angle;
        const b2Transform xf(position, b2Rot(angle));
        const bool relayered = o.layer() != e.layer;
        e.layer = o.layer();
        if (!e.body) {
            e.body = finder.add(&e, *shape, xf);
            return true;
        }
        if (moved) finder.move(*e.body, xf);
        // A pair that keeps overlapping while one side is resized stays open: no new enter.
        if (reshaped) finder.reshape(*e.body, *shape);
        if (relayered) finder.refilter(*e.body);
        return true;
    }

    static bool takesPart(const Entry& e) {
        const Collider2D* c = e.collider.getOrNull();
        return c && c->isActiveAndEnabled();
    }

    // Script class names for log lines, worked out once per class: demangling is slow.
    const std::string& typeNameOf(const Script& s) {
        auto [it, added] = typeNames.try_emplace(std::type_index(typeid(s)));
        if (added) it->second = s.typeName();
        return it->second;
    }

    // Every script on self's object hears of other, disabled ones too. Each call first checks
    // that both sides still take part: an earlier handler may have switched one off.
    void deliver(Entry& self, Entry& other, bool trigger) {
        if (!takesPart(self) || !takesPart(other)) return;
        scripts.clear();
        for (auto& comp : self.object->components())
            if (auto* s = dynamic_cast<Script*>(comp.get())) scripts.emplace_back(s);
        for (auto& h : scripts) {
            if (!takesPart(self) || !takesPart(other)) return;
            Script* s = h.getOrNull();
            if (!s) continue;
            Collider2D& own = *self.collider.getOrNull();
            Collider2D& theirs = *other.collider.getOrNull();
            where.assign(typeNameOf(*s))
                .append(trigger ? ".OnTriggerEnter2D" : ".OnCollisionEnter2D")
                .append(" on '")
                .append(self.object->name())
                .append("'");
            if (trigger) {
                Guarded(where, [&] { s->OnTriggerEnter2D(theirs); });
            } else {
                Collision2D collision{*other.object, theirs, own};
                Guarded(where, [&] { s->OnCollisionEnter2D(collision); });
            }
        }
    }

    void step() {
        std::erase_if(entries, [&](const std::unique_ptr<Entry>& e) { return !sync(*e); });
        began.clear();
        finder.step(began);
        // Pairs found together go out in the creation order of their colliders, first by the
        // earlier collider of each pair, and that collider's side hears first.
        std::vector<std::pair<Entry*, Entry*>> batch;
        batch.reserve(began.size());
        for (auto [a, b] : began) {
            auto* ea = static_cast<Entry*>(a);
            auto* eb = static_cast<Entry*>(b);
            if (eb->order < ea->order) std::swap(ea, eb);
            batch.emplace_back(ea, eb);
        }
        std::sort(batch.begin(), batch.end(), [](const auto& x, const auto& y) {
            return x.first->order != y.first->order ? x.first->order < y.first->order
                                                    : x.second->order < y.second->order;
        });
        for (auto [first, second] : batch) {
            if (!takesPart(*first) || !takesPart(*second)) continue;
            const bool trigger = first->collider->isTrigger || second->collider->isTrigger;
            deliver(*first, *second, trigger);
            deliver(*second, *first, trigger);
        }
    }

    const LayerMatrix& layers;
    ContactFinder finder;
    std::vector<std::unique_ptr<Entry>> entries;  // in creation order; an entry never moves
    std::vector<std::pair<void*, void*>> began;
    std::unordered_map<std::type_index, std::string> typeNames;
    // Reused by every delivery, to spare the allocations.
    std::vector<Handle<Script>> scripts;
    std::string where;
    uint64_t nextOrder = 0;
    bool stepping = false;
};

Physics2D::Physics2D(Scene&, const LayerMatrix& layers) : impl_(std::make_unique<Impl>(layers)) {}

Physics2D::~Physics2D() = default;

void Physics2D::add(Collider2D& collider) {
    auto e = std::make_unique<Impl::Entry>();
    e->collider = Handle<Collider2D>(collider);
    e->object = &collider.gameObject();
    e->order = impl_->nextOrder++;
    impl_->entries.push_back(std::move(e));
}

void Physics2D::step() {
    // A handler stepping again would pull bodies from under the events still to go out.
    if (impl_->stepping) throw std::logic_error("contacts cannot be stepped from a contact handler");
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(impl_->stepping);
    impl_->step();
}

int Physics2D::bodyCount() const { return impl_->finder.bodyCount(); }

}  // namespace fl
