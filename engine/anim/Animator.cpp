/*
 * Samples keyframed tracks and writes the result to the object. AddState sorts the keys, on which
 * the lookups rely; Play selects a state by index and poses the object at once, and Update
 * advances the time and poses it again. A track without keys leaves its property alone, so states
 * can animate different things.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/AlphaGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace fl {

namespace {

template <class T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// Index of the key in force at t (the last key at or before t), 0 before the first.
template <class T>
size_t KeyAt(const std::vector<Keyframe<T>>& keys, float t) {
    // Needs keys sorted by time. With keys at 0, 1 and 2, a time of 1.5 gives index 1.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    return i;
}

float Mix(float a, float b, float u) { return a + (b - a) * u; }
Vec3 Mix(Vec3 a, Vec3 b, float u) { return a + (b - a) * u; }

template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float t) {
    size_t i = KeyAt(keys, t);
    // Covers the time before the first key, an exact hit and the time after the last key, so only
    // times strictly between two keys are mixed. Keys of 10 at 1 s and 20 at 3 s give 12.5 at 1.5
    // s.
    if (i + 1 >= keys.size() || t <= keys[i].time) return keys[i].value;
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    float span = b.time - a.time;
    return span > 0 ? Mix(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace

float AnimationState::length() const {
    return std::max({LastTime(scale), LastTime(position), LastTime(alpha), LastTime(sprite)});
}

void Animator::AddState(AnimationState state) {
    auto sortKeys = [](auto& keys) {
        // Stability keeps keys of equal time in the order given. KeyAt then lands on the later
        // one, so two keys at the same time make a jump.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    };
    sortKeys(state.scale);
    sortKeys(state.position);
    sortKeys(state.alpha);
    sortKeys(state.sprite);
    for (auto& s : states_)
        if (s.name == state.name) {
            // Replaced in place so that current_, an index, still points at the same slot.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

bool Animator::hasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
}

void Animator::Play(const std::string& name) {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) {
            current_ = static_cast<int>(i);
            time_ = 0;
            apply();
            return;
        }
    Log::Error("Animator on '" + gameObject().name() + "' has no state '" + name + "'");
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : none;
}

bool Animator::isPlaying() const {
    if (current_ < 0) return false;
    const AnimationState& s = states_[static_cast<size_t>(current_)];
    return s.loop || time_ < s.length();
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (current_ < 0) return;
    const AnimationState& s = states_[static_cast<size_t>(current_)];
    float len = s.length();
    // A finished state stops writing, which leaves the object free to be moved by other code.
    if (!s.loop && time_ >= len) return;
    time_ += s.unscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    // Keeps the overshoot: in a 2 s loop, 1.9 + 0.3 wraps to 0.2. A zero length is skipped because
    // fmod by zero gives NaN.
    if (s.loop && len > 0) time_ = std::fmod(time_, len);
    apply();
}

void Animator::apply() {
    const AnimationState& s = states_[static_cast<size_t>(current_)];
    // The last step may overshoot: with length 1, a time of 1.05 is still posed at 1.
    float t = s.loop ? time_ : std::min(time_, s.length());
    GameObject& o = gameObject();
    if (!s.scale.empty()) o.setLocalScale(Sample(s.scale, t));
    if (!s.position.empty()) o.setLocalPosition(Sample(s.position, t));
    if (!s.alpha.empty()) {
        auto* g = o.GetComponent<AlphaGroup>();
        if (!g) g = &o.AddComponent<AlphaGroup>();
        g->alpha = Sample(s.alpha, t);
    }
    if (!s.sprite.empty()) {
        const std::string& name = s.sprite[KeyAt(s.sprite, t)].value;
        if (auto* r = o.GetComponent<SpriteRenderer>())
            r->sprite = name;
        else if (auto* img = o.GetComponent<Image>())
            img->sprite = name;
    }
}

}  // namespace fl
