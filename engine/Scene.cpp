/*
 * Holds a scene's objects and calls the steps of their scripts. Nothing wakes until goLive; from
 * then on new and reactivated objects get Awake and OnEnable at once, unless a template is still
 * being built, and runStarts must run before a script's first Update. A step may create, destroy
 * or deactivate objects, so loops work on copies, handles or fixed counts. Destroy only marks and
 * queues; flushDestroyed deletes and compacts the lists, so it must run between the script passes
 * and not inside one.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Script.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace fl {

namespace {
std::string where(const Script& s, const char* step) {
    return s.typeName() + "." + step + " on '" + s.gameObject().name() + "'";
}
}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      routines_(engine.time()),
      physics_(std::make_unique<Physics2D>(*this, engine.layers())) {}

Scene::~Scene() {
    teardown();
    // Colliders go before the contact world that holds their bodies.
    objects_.clear();
    physics_.reset();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.SetParent(parent, false);
    return o;
}

// While building_ is above zero, attaching components and changing activation wake nothing, so
// Awake first sees the object complete, parented and in position. It is a counter because a
// template may instantiate others.
GameObject& Scene::Instantiate(const Template& tmpl, Vec3 position, GameObject* parent) {
    ++building_;
    GameObject* made = nullptr;
    try {
        made = &tmpl(*this);
    } catch (...) {
        // Without this a throwing template would leave the count above zero and no later object
        // would wake.
        --building_;
        throw;
    }
    --building_;
    if (parent) made->SetParent(parent, false);
    made->setPosition(position);
    // An inner call made from a template skips this; the outer call's walk wakes what hangs below
    // its own object.
    if (live_ && building_ == 0 && made->activeInHierarchy()) awakeAndEnable(*made);
    return *made;
}

// The whole subtree is marked at once, so Find skips it from here on, but only the root is queued
// since destroyNow takes the children along.
void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    std::vector<GameObject*> all;
    preOrder(object, false, all);
    for (auto* o : all) o->pendingDestroy_ = true;
    destroyQueue_.emplace_back(&object);
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o && !o->pendingDestroy() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

Camera* Scene::mainCamera() const {
    for (auto* c : FindAll<Camera>())
        if (c->isMain && c->enabled()) return c;
    return nullptr;
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (o) out.push_back(o.get());
    return out;
}

size_t Scene::objectCount() const { return objects().size(); }

// Parents come before children. With activeOnly an inactive object cuts off its whole branch, even
// children whose own flag is on.
void Scene::preOrder(GameObject& root, bool activeOnly, std::vector<GameObject*>& out) {
    if (activeOnly && !root.activeSelf()) return;
    out.push_back(&root);
    for (auto* c : root.children()) preOrder(*c, activeOnly, out);
}

void Scene::goLive() {
    if (live_) return;
    live_ = true;
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->parent()) roots.push_back(o.get());
    // Every active script is created and enabled before any first-frame step.
    for (auto* r : roots) {
        ObjectHandle h(r);
        if (h && r->activeInHierarchy()) awakeAndEnable(*r);
    }
}

// Colliders join the physics world whatever the scene's state. Scripts join scripts_ in attach
// order, which is the order the passes call them in. A script that cannot wake yet is left to
// goLive, Instantiate or a later activation.
void Scene::componentAttached(GameObject& owner, Component& c) {
    if (auto* collider = dynamic_cast<Collider2D*>(&c)) physics_->add(*collider);
    auto* s = dynamic_cast<Script*>(&c);
    if (!s) return;
    scripts_.push_back(s);
    if (!live_ || building_ > 0 || !owner.activeInHierarchy() || owner.pendingDestroy()) return;
    // Set before the call, so an Awake that switches its object off and on does not run again.
    s->awoken_ = true;
    Guarded([&] { return where(*s, "Awake"); }, [&] { s->Awake(); });
    if (s->alive() && s->enabled() && owner.activeInHierarchy()) enableScript(*s);
}

void Scene::awakeAndEnable(GameObject& root) {
    std::vector<GameObject*> objs;
    preOrder(root, true, objs);
    std::vector<ObjectHandle> handles(objs.begin(), objs.end());
    for (auto& h : handles) {
        if (!h || !h->activeInHierarchy()) continue;
        // Copy: a step may add components to its own object.
        std::vector<Script*> scripts;
        for (auto& c : h->components())
            if (auto* s = dynamic_cast<Script*>(c.get())) scripts.push_back(s);
        std::vector<Handle<Script>> sh(scripts.begin(), scripts.end());
        for (auto& s : sh) {
            if (!s || !h || !h->activeInHierarchy()) continue;
            if (!s->awoken_) {
                s->awoken_ = true;
                Guarded([&] { return where(*s, "Awake"); }, [&] { s->Awake(); });
            }
            // Each script is enabled before the next one's Awake; on a reactivated object Awake is
            // skipped and only OnEnable runs.
            if (s && h && h->activeInHierarchy() && s->enabled()) enableScript(*s);
        }
    }
}

// enableCalled_ pairs each OnEnable with one OnDisable, however often activation is reported.
void Scene::enableScript(Script& s) {
    if (s.enableCalled_) return;
    s.enableCalled_ = true;
    Handle<Script> h(&s);
    Guarded([&] { return where(s, "OnEnable"); }, [&] { s.OnEnable(); });
    if (h) queueStart(s);
}

void Scene::disableScript(Script& s) {
    if (!s.enableCalled_) return;
    s.enableCalled_ = false;
    Guarded([&] { return where(s, "OnDisable"); }, [&] { s.OnDisable(); });
}

void Scene::queueStart(Script& s) {
    if (s.started_ || s.startQueued_) return;
    s.startQueued_ = true;
    startQueue_.push_back(&s);
}

void Scene::disableSubtree(GameObject& root) {
    std::vector<GameObject*> objs;
    // The root itself may already be flagged inactive; its children count while their own
    // flags are on.
    objs.push_back(&root);
    for (auto* c : root.children()) preOrder(*c, true, objs);
    std::vector<ObjectHandle> handles(objs.begin(), objs.end());
    for (auto& h : handles) {
        if (!h) continue;
        std::vector<Handle<Script>> sh;
        for (auto& c : h->components())
            if (auto* s = dynamic_cast<Script*>(c.get())) sh.emplace_back(s);
        for (auto& s : sh) {
            if (!s) continue;
            routines_.stopAllOf(*s);
            disableScript(*s);
            routines_.stopAllOf(*s);  // and any the when-disabled step started
        }
    }
}

void Scene::hierarchyActivationChanged(GameObject& root, bool nowActive) {
    if (!live_ || building_ > 0) return;
    if (nowActive)
        awakeAndEnable(root);
    else
        disableSubtree(root);
}

void Scene::runStarts() {
    std::vector<Script*> queue;
    // Scripts queued by a Start land in the emptied queue and wait for the next call.
    queue.swap(startQueue_);
    std::vector<Handle<Script>> handles;
    handles.reserve(queue.size());
    for (auto* s : queue)
        if (s) handles.emplace_back(s);
    for (auto& h : handles) {
        if (!h) continue;
        Script& s = *h;
        // Cleared before the active test, so a script that is inactive now can be queued again
        // when it is next enabled.
        s.startQueued_ = false;
        if (s.started_ || !s.isActiveAndEnabled()) continue;
        s.started_ = true;
        Guarded([&] { return where(s, "Start"); }, [&] { s.Start(); });
    }
}

void Scene::runUpdates() {
    // With five scripts at the start, one attached during the pass gets index 5 and waits for the
    // next pass. Indexing is needed because that push may move the storage.
    size_t n = scripts_.size();
    for (size_t i = 0; i < n; ++i) {
        Script* s = scripts_[i];
        if (!s || !s->started_ || !s->isActiveAndEnabled()) continue;
        Guarded([&] { return where(*s, "Update"); }, [&] { s->Update(); });
    }
}

void Scene::runLateUpdates() {
    size_t n = scripts_.size();
    for (size_t i = 0; i < n; ++i) {
        Script* s = scripts_[i];
        if (!s || !s->started_ || !s->isActiveAndEnabled()) continue;
        Guarded([&] { return where(*s, "LateUpdate"); }, [&] { s->LateUpdate(); });
    }
}

void Scene::runRepaints() {
    size_t n = scripts_.size();
    for (size_t i = 0; i < n; ++i) {
        Script* s = scripts_[i];
        if (!s || !s->started_ || !s->isActiveAndEnabled()) continue;
        Guarded([&] { return where(*s, "OnRepaint"); }, [&] { s->OnRepaint(); });
    }
}

void Scene::dispatchPause(bool paused) {
    size_t n = scripts_.size();
    for (size_t i = 0; i < n; ++i) {
        Script* s = scripts_[i];
        // Tests awoken_ and not started_, so a script hears of a pause even before its Start.
        if (!s || !s->awoken_ || !s->isActiveAndEnabled()) continue;
        Guarded([&] { return where(*s, "OnApplicationPause"); }, [&] { s->OnApplicationPause(paused); });
    }
}

void Scene::dispatchFocus(bool focused) {
    size_t n = scripts_.size();
    for (size_t i = 0; i < n; ++i) {
        Script* s = scripts_[i];
        if (!s || !s->awoken_ || !s->isActiveAndEnabled()) continue;
        Guarded([&] { return where(*s, "OnApplicationFocus"); }, [&] { s->OnApplicationFocus(focused); });
    }
}

// The OnDisable and OnDestroy steps run while the whole subtree still exists; then its scripts are
// blanked out of both script lists, and only then are the objects deleted.
void Scene::destroyNow(GameObject& o) {
    std::vector<GameObject*> all;
    preOrder(o, false, all);
    if (o.activeInHierarchy()) disableSubtree(o);
    for (auto* obj : all) {
        for (auto& c : obj->components()) {
            auto* s = dynamic_cast<Script*>(c.get());
            if (!s) continue;
            routines_.stopAllOf(*s);
            // A script that never woke gets no OnDestroy.
            if (s->awoken_) Guarded([&] { return where(*s, "OnDestroy"); }, [&] { s->OnDestroy(); });
            routines_.stopAllOf(*s);
        }
    }
    std::vector<const Component*> gone;
    for (auto* obj : all)
        for (auto& c : obj->components()) gone.push_back(c.get());
    std::sort(gone.begin(), gone.end());
    auto isGone = [&](const Script* s) { return s && std::binary_search(gone.begin(), gone.end(), s); };
    for (auto& s : scripts_)
        if (isGone(s)) s = nullptr;
    for (auto& s : startQueue_)
        if (isGone(s)) s = nullptr;
    o.detachFromParent();
    std::sort(all.begin(), all.end());
    for (auto& up : objects_)
        if (up && std::binary_search(all.begin(), all.end(), up.get())) {
            // An earlier turn of this loop may have freed the parent or children, so the links are
            // cut before the object goes.
            up->children_.clear();
            up->parent_ = nullptr;
            up.reset();
        }
}

void Scene::flushDestroyed() {
    if (destroyQueue_.empty()) return;
    // An OnDestroy may destroy further objects; they land in the emptied queue and are taken in
    // the next round.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectHandle> batch;
        batch.swap(destroyQueue_);
        for (auto& h : batch)
            if (h) destroyNow(*h);
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    scripts_.erase(std::remove(scripts_.begin(), scripts_.end(), nullptr), scripts_.end());
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
}

void Scene::teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    // A scene that never went live has woken no scripts, so they get no closing steps here.
    if (live_) {
        std::vector<ObjectHandle> roots;
        for (auto& o : objects_)
            if (o && !o->parent()) roots.emplace_back(o.get());
        for (auto& r : roots)
            if (r) destroyNow(*r);
    }
    routines_.stopAll();
    live_ = false;
}

}  // namespace fl
