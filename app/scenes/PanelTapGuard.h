#pragma once
// On a panel: the first of its buttons pressed takes the panel's answer, every button then
// stops taking taps until the panel is shown again. A panel's actions run after its closing
// animation, so without this a second tap in that time would pay for a continue twice or
// start a restart on top of a resume.
#include <vector>

#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {
class Button;
}

namespace fl::app {

class PanelTapGuard : public Script {
public:
    // Makes `button` one of the guarded ones: its first action locks the panel.
    void Guard(Button& button);
    void Lock();

    void OnEnable() override;

private:
    std::vector<Handle<Button>> buttons_;
};

}  // namespace fl::app
