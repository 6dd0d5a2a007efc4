#pragma once
// The root of a screen-space interface, drawn over the world. Its subtree is laid out for a
// 720 × 1280 reference screen and scaled to the play area by the smaller of the width and
// height ratios: on 9:16 and taller screens that matches the width (taller screens get more
// room between the top and bottom anchored rows, like the camera shows more slope); on wider
// ones it matches the height. Either way the whole reference layout stays on screen.
#include "engine/Component.h"
#include "engine/Math.h"

namespace fl {

struct Screen;

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{720, 1280};

    // Canvases draw in ascending order; all of them after the world.
    int sortingOrder = 0;

    // Screen pixels per reference pixel.
    static float ScaleFor(const Screen& screen);
};

}  // namespace fl
