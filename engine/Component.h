#pragma once
// Base of everything attached to a scene object: scripts, colliders, renderers, widgets.
#include "engine/Handle.h"

namespace fl {

class Engine;
class GameObject;
class Scene;

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    // Called when the enabled flag changes (not when the object's activation changes).
    virtual void enabledChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
};

}  // namespace fl
