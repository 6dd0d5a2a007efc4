/*
 * Finds pairs of shapes that start to overlap by sweeping bodies sorted by the bottom of their
 * bounds. Calls between steps only record the new state and mark the body as changed; step()
 * sorts, tests pairs with a changed side, forgets parted pairs and then clears the marks. The
 * touching pairs are kept from step to step, so a lasting contact is reported once.
 */
#include "engine/physics/ContactFinder.h"

#include <algorithm>

namespace fl {

ContactFinder::Id ContactFinder::add(void* owner, const b2Shape& shape, const b2Transform& xf) {
    Id id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<Id>(bodies_.size());
        bodies_.emplace_back();
    }
    Body& b = bodies_[id];
    b.owner = owner;
    // Only the address is kept, so the shape must stay alive until the body is reshaped, or
    // removed and a step has run.
    b.shape = &shape;
    b.xf = xf;
    b.live = true;
    touch(b);
    byBottom_.push_back(id);
    ++liveBodies_;
    return id;
}

void ContactFinder::touch(Body& b) {
    b.shape->ComputeAABB(&b.bounds, b.xf, 0);
    b.changed = true;
}

void ContactFinder::move(Id id, const b2Transform& xf) {
    Body& b = bodies_[id];
    b.xf = xf;
    touch(b);
}

void ContactFinder::reshape(Id id, const b2Shape& shape) {
    Body& b = bodies_[id];
    b.shape = &shape;
    touch(b);
}

// Nothing has moved, but the mark makes the next step ask the filter again for this body's pairs.
void ContactFinder::refilter(Id id) { bodies_[id].changed = true; }

void ContactFinder::remove(Id id) {
    Body& b = bodies_[id];
    b.live = false;
    b.changed = true;
    // The id is not reusable until the next step ends. Handed out sooner, it would inherit the old
    // body's touching pairs and its place in byBottom_.
    removed_.push_back(id);
    --liveBodies_;
}

void ContactFinder::step(std::vector<std::pair<void*, void*>>& began) {
    ++steps_;
    std::erase_if(byBottom_, [&](Id id) { return !bodies_[id].live; });
    // Insertion sort: from one step to the next the order hardly changes.
    for (size_t i = 1; i < byBottom_.size(); ++i) {
        const Id id = byBottom_[i];
        const float bottom = bodies_[id].bounds.lowerBound.y;
        size_t j = i;
        for (; j > 0 && bodies_[byBottom_[j - 1]].bounds.lowerBound.y > bottom; --j) byBottom_[j] = byBottom_[j - 1];
        byBottom_[j] = id;
    }

    const size_t n = byBottom_.size();
    for (size_t i = 0; i < n; ++i) {
        const Id ia = byBottom_[i];
        const Body& a = bodies_[ia];
        for (size_t j = i + 1; j < n; ++j) {
            const Id ib = byBottom_[j];
            const Body& b = bodies_[ib];
            // The list is sorted by bottom, so all later bodies start above a's top as well.
            if (b.bounds.lowerBound.y > a.bounds.upperBound.y) break;
            if (!a.changed && !b.changed) continue;  // nothing between them can be new
            if (b.bounds.lowerBound.x > a.bounds.upperBound.x || a.bounds.lowerBound.x > b.bounds.upperBound.x) continue;
            if (!filter_(a.owner, b.owner)) continue;
            if (!b2TestOverlap(a.shape, 0, b.shape, 0, a.xf, b.xf)) continue;
            // An existing entry is kept and only gets the new step number; a pair counts as begun
            // only when it was inserted here.
            auto [it, added] = touching_.try_emplace(key(ia, ib), steps_);
            it->second = steps_;
            if (added) began.emplace_back(a.owner, b.owner);
        }
    }

    // A touching pair not seen this step has parted if either side changed (or went away);
    // if neither did, it was not looked at and still touches.
    std::erase_if(touching_, [&](const auto& kv) {
        if (kv.second == steps_) return false;
        const Id a = static_cast<Id>(kv.first >> 32), b = static_cast<Id>(kv.first & 0xffffffffu);
        return bodies_[a].changed || bodies_[b].changed;
    });
    // The marks may be cleared only now, since the erase above reads them to tell parted pairs
    // from skipped ones.
    for (Body& b : bodies_) b.changed = false;
    free_.insert(free_.end(), removed_.begin(), removed_.end());
    removed_.clear();
}

}  // namespace fl
