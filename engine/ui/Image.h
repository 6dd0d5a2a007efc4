#pragma once
// An interface picture filling its element's rectangle: a sprite (or, without one, a plain
// rectangle of its colour), tinted, optionally only partly shown (a bar or a dial).
// Images take taps: a tap on an image over a button does not reach the button.
#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawCommand.h"

namespace fl {

class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string sprite_) : sprite(std::move(sprite_)) {}

    std::string sprite;
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    // Whether taps stop at this image.
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1;
};

}  // namespace fl
