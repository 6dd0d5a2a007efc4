/*
 * A click on one guarded button disables the whole group until the guard is next enabled, so
 * further taps go unanswered meanwhile.
 */
#include "app/scenes/PanelTapGuard.h"

#include "engine/ui/Button.h"

namespace fl::app {

void PanelTapGuard::Guard(Button& button) {
    buttons_.emplace_back(&button);
    Handle<PanelTapGuard> self(this);
    button.onClick.AddListener([self] { self->Lock(); });
}

void PanelTapGuard::Lock() {
    // Buttons whose handle has gone dead are skipped.
    for (auto& b : buttons_)
        if (Button* button = b.getOrNull()) button->interactable = false;
}

void PanelTapGuard::OnEnable() {
    for (auto& b : buttons_)
        if (Button* button = b.getOrNull()) button->interactable = true;
}

}  // namespace fl::app
