#pragma once
// Placement of an interface element inside its parent's rectangle, in reference pixels
// (the canvas is laid out for 720 × 1280, y up):
//   - the anchors are fractions of the parent's rectangle (equal anchors pin a point,
//     different ones stretch with the parent);
//   - the element's size is the anchors' span plus sizeDelta;
//   - its pivot (a fraction of its own size) sits at the anchor point plus the object's
//     local position (x, y), so the Animator and constraints move elements like any object;
//   - the object's local scale scales the element and its children about the pivot.
// An object under a canvas without a RectTransform covers its parent's rectangle.
#include "engine/Component.h"
#include "engine/Math.h"

namespace fl {

class RectTransform : public Component {
public:
    RectTransform() = default;
    RectTransform(Vec2 anchor, Vec2 size) : anchorMin(anchor), anchorMax(anchor), sizeDelta(size) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    void setAnchor(Vec2 a) { anchorMin = anchorMax = a; }
    // Fills the parent's rectangle exactly.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }
};

}  // namespace fl
