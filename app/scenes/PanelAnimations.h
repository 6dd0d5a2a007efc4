#pragma once
// The run's panel animations: a pop that opens a panel each time it is shown, the
// "PanelPopOut" closing that the run controller plays before it hides one, and a slow
// breathing loop that draws the eye to a button. All run on real time, so they play while
// the game is frozen.
namespace fl {
class Animator;
class GameObject;
}  // namespace fl

namespace fl::app {

inline constexpr const char* kPanelPopIn = "PanelPopIn";
inline constexpr const char* kPanelPopOut = "PanelPopOut";
inline constexpr const char* kBreathe = "Breathe";

// Seconds. The closing must end well inside the 0.6 s the controller waits before hiding.
inline constexpr float kPopInSeconds = 0.3f;
inline constexpr float kPopOutSeconds = 0.35f;

// An Animator that pops the panel open whenever it is activated and knows "PanelPopOut".
Animator& AddPanelAnimator(GameObject& panel);
// An Animator that gently swells and shrinks its object, over and over.
Animator& AddBreathing(GameObject& object, float amount, float seconds);

}  // namespace fl::app
