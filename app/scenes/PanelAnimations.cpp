/*
 * Builds the keyframed scale and alpha states for panels and buttons. A panel's Animator gets both
 * the opening and the closing state and starts in the opening one, while a breathing object gets a
 * single looping state.
 */
#include "app/scenes/PanelAnimations.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace fl::app {

namespace {
// Opening: from a little small and clear, overshooting a touch, settling at full size.
constexpr float kPopInFrom = 0.6f;
constexpr float kPopInOvershoot = 1.06f;
constexpr float kPopInOvershootAt = 0.2f;
constexpr float kPopInOpaqueAt = 0.16f;
// Closing: a small lift, then shrinking away while it fades.
constexpr float kPopOutLift = 1.05f;
constexpr float kPopOutLiftAt = 0.08f;
constexpr float kPopOutTo = 0.55f;

// Scales x and y only; z stays at 1.
Vec3 Uniform(float s) { return {s, s, 1}; }

AnimationState PopIn() {
    AnimationState s;
    s.name = kPanelPopIn;
    s.scale = {{0, Uniform(kPopInFrom)}, {kPopInOvershootAt, Uniform(kPopInOvershoot)}, {kPopInSeconds, Uniform(1)}};
    // Fully opaque at 0.16 s, before the overshoot peaks at 0.2 s, so the settling is seen at full
    // strength.
    s.alpha = {{0, 0}, {kPopInOpaqueAt, 1}};
    s.unscaledTime = true;
    return s;
}

AnimationState PopOut() {
    AnimationState s;
    s.name = kPanelPopOut;
    s.scale = {{0, Uniform(1)}, {kPopOutLiftAt, Uniform(kPopOutLift)}, {kPopOutSeconds, Uniform(kPopOutTo)}};
    // Alpha holds at 1 through the lift, then falls to 0 together with the shrink, both ending at
    // kPopOutSeconds.
    s.alpha = {{0, 1}, {kPopOutLiftAt, 1}, {kPopOutSeconds, 0}};
    s.unscaledTime = true;
    return s;
}
}  // namespace

Animator& AddPanelAnimator(GameObject& panel) {
    auto& animator = panel.AddComponent<Animator>();
    animator.AddState(PopIn());
    animator.AddState(PopOut());
    animator.defaultState = kPanelPopIn;
    return animator;
}

Animator& AddBreathing(GameObject& object, float amount, float seconds) {
    AnimationState s;
    s.name = kBreathe;
    // First and last keys match, so the loop has no jump. With amount 0.05 and seconds 2, the
    // scale reaches 1.05 at 1 s and is back to 1 at 2 s.
    s.scale = {{0, Uniform(1)}, {seconds / 2, Uniform(1 + amount)}, {seconds, Uniform(1)}};
    s.loop = true;
    s.unscaledTime = true;
    auto& animator = object.AddComponent<Animator>();
    animator.AddState(std::move(s));
    animator.defaultState = kBreathe;
    return animator;
}

}  // namespace fl::app
