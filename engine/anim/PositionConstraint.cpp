/*
 * Sums the world positions of the live sources by weight and divides by the total weight, in the
 * late step. Weights need not add up to 1: x positions 0 and 8 with weights 1 and 3 give 24 / 4 =
 * 6, before the offset.
 */
#include "engine/anim/PositionConstraint.h"

#include "engine/Errors.h"

namespace fl {

int PositionConstraint::AddSource(ConstraintSource source) {
    sources_.push_back(std::move(source));
    return sourceCount() - 1;
}

void PositionConstraint::RemoveSource(int index) {
    At(sources_, index, "constraint source");
    sources_.erase(sources_.begin() + index);
}

const ConstraintSource& PositionConstraint::GetSource(int index) const {
    return At(sources_, index, "constraint source");
}

void PositionConstraint::SetSource(int index, ConstraintSource source) {
    At(sources_, index, "constraint source") = std::move(source);
}

void PositionConstraint::LateUpdate() {
    if (!constraintActive) return;
    Vec3 sum{};
    float total = 0;
    for (const auto& s : sources_) {
        const GameObject* o = s.sourceTransform.getOrNull();
        if (!o || s.weight <= 0) continue;
        sum += o->position() * s.weight;
        total += s.weight;
    }
    // Also avoids dividing by zero.
    if (total <= 0) return;
    gameObject().setPosition(sum * (1.0f / total) + translationOffset);
}

}  // namespace fl
