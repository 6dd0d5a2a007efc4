/*
 * Keeps the object tree and its transforms. Only local values are stored; world position, rotation
 * and scale are worked out by walking the parents on every call, so moving a parent moves its
 * descendants without updating them. Activation works the same way, and the scene is told only
 * when the effective state of an object flips.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Errors.h"
#include "engine/Scene.h"

namespace fl {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Marked first, so handles to this object already read as dead while its components are being
    // destroyed.
    markDestroyed();
    for (auto& c : components_) c.reset();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Compared before and after, because under an inactive parent the object's own flag can change
    // without any effect, and then the scene must not hear of it.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) scene_->hierarchyActivationChanged(*this, now);
}

GameObject& GameObject::child(int index) const {
    return *At(children_, index, ("child of '" + name_ + "'").c_str());
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// An object does not count as its own descendant, which is why SetParent tests for itself
// separately.
bool GameObject::isDescendantOf(const GameObject& other) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void GameObject::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Either case would close a loop in the parent chain, and the walks up to the root would never
    // end.
    if (parent == this || (parent && parent->isDescendantOf(*this)))
        throw std::invalid_argument("'" + name_ + "' cannot become a child of itself");
    // World values must be read while the old parent is still linked, since they depend on it.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool was = activeInHierarchy();
    detachFromParent();
    parent_ = parent;
    // Joins as the last child; in the old parent, later siblings move down one index.
    if (parent_) parent_->children_.push_back(this);
    // Otherwise the local values stay as they are, and the object may jump in the world.
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 is stored as 3; a zero parent scale cannot be
        // divided out, so the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    bool now = activeInHierarchy();
    if (was != now) scene_->hierarchyActivationChanged(*this, now);
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    // Works from this object outwards, scaling, rotating, then shifting at each level. Unrotated,
    // with scale 2 and position x 3, local x 1 becomes 5.
    for (const GameObject* o = this; o; o = o->parent_) {
        p = {p.x * o->localScale_.x, p.y * o->localScale_.y, p.z * o->localScale_.z};
        p = RotateZ(p, o->localRotation_) + o->localPosition_;
    }
    return p;
}

// Undoes TransformPoint in reverse: the outermost parent first, then shift, rotation and scale. An
// axis with zero scale has no inverse and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition_, -localRotation_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::rotation() const {
    float r = localRotation_;
    for (const GameObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
    return WrapAngle(r);
}

void GameObject::setRotation(float worldDeg) {
    float parentRot = parent_ ? parent_->rotation() : 0.0f;
    // World 90 under a parent at 30 is stored as 60.
    localRotation_ = WrapAngle(worldDeg - parentRot);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate under rotated parents
// with uneven scale.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

Vec3 GameObject::up() const { return RotateZ({0, 1, 0}, rotation()); }

void GameObject::Translate(Vec3 localDelta) {
    Vec3 worldDelta = RotateZ(localDelta, rotation());
    setPosition(position() + worldDelta);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner is set before the scene hears of the component, and the reference is taken before
    // the move empties the pointer.
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->componentAttached(*this, ref);
}

}  // namespace fl
