#pragma once
// A scene: the objects of one level, built by code, with their scripts, routines and
// contacts. Creation is immediate; destruction is deferred to the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RoutineScheduler.h"

namespace fl {

class Engine;
class Physics2D;
class Script;
class Camera;

// A template to copy: a function that builds one object (with its children) in a scene.
using Template = std::function<GameObject&(Scene&)>;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    Physics2D& physics() const { return *physics_; }
    RoutineScheduler& routines() { return routines_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a template; its scripts get their creation step once it is built.
    GameObject& Instantiate(const Template& tmpl, Vec3 position, GameObject* parent = nullptr);
    // Deferred: the object (and its children) is destroyed at the end of the frame.
    void Destroy(GameObject& object);

    // The scene's first script (or component) of type T on an active object, or nullptr.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o || o->pendingDestroy()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o || o->pendingDestroy()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    GameObject* Find(const std::string& name) const;

    // The first active camera marked main.
    Camera* mainCamera() const;

    // Objects in creation order (destroyed ones already removed).
    std::vector<GameObject*> objects() const;
    size_t objectCount() const;

    // Whether the scene is running: before, its scripts get no steps.
    bool live() const { return live_; }

    // --- engine side ---
    void goLive();
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void runRepaints();
    void flushDestroyed();
    void dispatchPause(bool paused);
    void dispatchFocus(bool focused);
    void teardown();
    void beginBuild() { ++building_; }
    void endBuild() { --building_; }

    // Called by GameObject when components come and go or activation changes.
    void componentAttached(GameObject& owner, Component& c);
    void hierarchyActivationChanged(GameObject& root, bool nowActive);
    void queueStart(Script& s);
    void enableScript(Script& s);
    void disableScript(Script& s);

private:
    void awakeAndEnable(GameObject& root);
    void disableSubtree(GameObject& root);
    void destroyNow(GameObject& o);
    static void preOrder(GameObject& root, bool activeOnly, std::vector<GameObject*>& out);

    Engine& engine_;
    std::string name_;
    RoutineScheduler routines_;
    std::unique_ptr<Physics2D> physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Script*> scripts_;
    std::vector<Script*> startQueue_;
    std::vector<ObjectHandle> destroyQueue_;
    bool live_ = false;
    int building_ = 0;
    bool tornDown_ = false;
};

}  // namespace fl
