/*
 * Reaches scene and engine through the owner, which attaching sets after construction, so a
 * component's constructor must not call them.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fl {

Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again does not call enabledChanged().
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    enabledChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->pendingDestroy();
}

}  // namespace fl
