#pragma once
// A tappable interface element. A touch that goes down on it belongs to it (steering does
// not see that touch); its click actions run when the touch is lifted over it again. While
// held it is drawn slightly smaller and darker; while not interactable, dimmed.
#include "engine/Component.h"
#include "engine/ui/ClickEvent.h"

namespace fl {

class Button : public Component {
public:
    ClickEvent onClick;
    bool interactable = true;

    // Held down by the current touch.
    bool pressed() const { return pressed_; }
    // --- pointer routing side ---
    void setPressed(bool p) { pressed_ = p; }

private:
    bool pressed_ = false;
};

}  // namespace fl
