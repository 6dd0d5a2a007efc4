#pragma once
// Gives the interface the first look at this frame's touch: a touch that begins on a button
// belongs to that button (its click fires on release inside it) and is hidden from steering.
namespace fl {
class Input;
class Scene;
void RoutePointer(Scene& scene, Input& input);
}  // namespace fl
