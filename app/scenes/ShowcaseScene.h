#pragma once
// A busy scene that exercises every kind of drawing (scrolling ground, hills, obstacles,
// the character and its trail, pickups, particles, world text, interface text, buttons, a
// bar, a dial, a popping panel) for looking at pictures of the art and timing the drawing.
namespace fl {
class Scene;
}
namespace fl::app {
inline constexpr const char* kShowcaseScene = "Showcase";
void BuildShowcaseScene(Scene& scene);
}  // namespace fl::app
