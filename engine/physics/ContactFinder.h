#pragma once
// Finds which bodies begin to touch from one step to the next. A body is a Box2D shape placed
// by its owner; nothing is ever moved or pushed apart here, and Box2D's exact overlap test
// decides what touches. Candidates come from a sweep over the bodies sorted by the bottom of
// their bounds, and a pair is tested only when one of its bodies changed, so pairs that just
// go on overlapping cost nothing.
//
// Box2D's own world and broad phase are not used: the world pairs nothing unless one side is
// dynamic and re-tests every contact of every awake body each step, and its tree re-inserts
// and searches again for nearly every body that moves, which in a scrolling game is most of
// those near the camera, every frame. For the few hundred bodies of a scene, one pass over a
// list that is nearly sorted already costs a fraction of that.
#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fl {

class ContactFinder {
public:
    using Id = int;
    // May the bodies of these two owners meet? Asked about a pair when either has changed.
    using Filter = std::function<bool(void* ownerA, void* ownerB)>;

    explicit ContactFinder(Filter filter) : filter_(std::move(filter)) {}
    ContactFinder(const ContactFinder&) = delete;
    ContactFinder& operator=(const ContactFinder&) = delete;

    // The shape is read where it lies until reshape() or remove().
    Id add(void* owner, const b2Shape& shape, const b2Transform& xf);
    void move(Id id, const b2Transform& xf);
    void reshape(Id id, const b2Shape& shape);
    // The filter's answer for this body may have changed.
    void refilter(Id id);
    // Its pairs end; should it come back, as a new body, its overlaps begin again.
    void remove(Id id);

    // The owners of each pair that began to touch since the last step, in the order found.
    void step(std::vector<std::pair<void*, void*>>& began);

    int bodyCount() const { return liveBodies_; }

private:
    struct Body {
        void* owner = nullptr;
        const b2Shape* shape = nullptr;
        b2Transform xf;
        b2AABB bounds;
        bool live = false;
        bool changed = false;  // since the last step
    };
    static uint64_t key(Id a, Id b) {
        if (b < a) std::swap(a, b);
        return (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b);
    }
    // New bounds; the body's pairs are looked at in the next step.
    void touch(Body& b);

    Filter filter_;
    std::vector<Body> bodies_;
    std::vector<Id> byBottom_;  // bodies in the sweep, sorted at each step
    std::vector<Id> free_;      // ids free for new bodies
    std::vector<Id> removed_;   // ids free once this step has dropped their pairs
    std::unordered_map<uint64_t, uint64_t> touching_;  // pair -> the last step it was seen touching
    uint64_t steps_ = 0;
    int liveBodies_ = 0;
};

}  // namespace fl
