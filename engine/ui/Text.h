#pragma once
// Interface text inside its element's rectangle: wrapped to the rectangle's width, placed
// by `alignment`. The font size is in reference pixels and may change every frame (the
// score pulse); the drawer caches what it renders. An outline of `outline` reference pixels
// (0: none) lies under the letters; the text's alpha fades the two as one.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/TextAnchor.h"

namespace fl {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string text_, float fontSize_ = 40) : text(std::move(text_)), fontSize(fontSize_) {}

    std::string text;
    float fontSize = 40;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
};

}  // namespace fl
