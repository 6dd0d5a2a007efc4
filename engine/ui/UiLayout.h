#pragma once
// Where every interface element of a scene lands on screen this frame, in draw order
// (canvases by sorting order, each tree parents first, later siblings on top). Drawing and
// tap routing both read this, so a tap lands on exactly what is seen.
#include <vector>

#include "engine/Math.h"
#include "engine/render/RectF.h"

namespace fl {

class Canvas;
class GameObject;
class Scene;
struct Screen;

struct UiNode {
    GameObject* object = nullptr;
    RectF rect;             // screen pixels, y down
    float pixelScale = 1;   // screen pixels per reference pixel along y, scales included
    float angle = 0;        // degrees clockwise on screen
    float alpha = 1;        // product of the group alphas above, this object's included
    float tint = 1;         // brightness of the pressed / dimmed look, inherited
};

// Only active objects; a pressed button scales its subtree to 95 % and darkens it, a
// button that is not interactable dims its subtree.
std::vector<UiNode> LayoutInterface(const Scene& scene, const Screen& screen);

}  // namespace fl
