#include "flow/GameplayController.h"

#include "engine/Scene.h"

namespace fl {

void GameplayController::MakeSingleton() {
    if (instance.alive() && instance.peek() != this) {
        scene().Destroy(gameObject());
        return;
    }
    instance = this;
}

void GameplayController::ManageSegments() {
    if (segments.size() <= kMaxSegments) return;
    for (size_t i = kMaxSegments; i < segments.size(); ++i)
        if (auto* piece = segments[i].getOrNull()) scene().Destroy(*piece);
    segments.resize(kMaxSegments);
}

}  // namespace fl
