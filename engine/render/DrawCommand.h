#pragma once
// One thing to draw, already placed in screen pixels: the engine decides what and where, the
// platform's drawer only paints. A frame is a list of these, back to front.
#include <string>

#include "engine/Math.h"
#include "engine/render/RectF.h"
#include "engine/render/TextAnchor.h"

namespace fl {

// How much of an image is shown: all of it, a left part (a bar), or a clockwise sweep from
// twelve o'clock (a dial).
enum class FillMethod { None, Horizontal, Radial360 };

struct DrawCommand {
    enum class Kind {
        Sprite,   // `asset` stretched over `rect`
        Surface,  // `asset` tiled over `rect`, `tiling` times, shifted by `offset`
        Text,     // `text` placed in `rect` by `anchor` (wrapped to its width when `wrap`),
                  // in `outlinePx` of `outlineColor` around its letters
        Rect,     // a plain rectangle of `color`
    };
    Kind kind = Kind::Sprite;
    std::string asset;
    RectF rect;
    float angle = 0;  // degrees clockwise on screen, about the rect's centre
    bool flipX = false;
    bool flipY = false;
    Color color = Color::White();

    Vec2 tiling{1, 1};
    Vec2 offset{};

    FillMethod fill = FillMethod::None;
    float fillAmount = 1;

    std::string text;
    int fontPx = 0;
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;
    int outlinePx = 0;
    Color outlineColor{0, 0, 0, 1};
};

}  // namespace fl
