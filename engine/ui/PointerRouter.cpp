#include "engine/ui/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace fl {

namespace {

// The button that answers a tap at `at`: the topmost element there that takes taps (an
// image or a button) decides, and the tap belongs to the nearest button at or above it.
Button* ButtonAt(const Scene& scene, Vec2 at) {
    auto nodes = LayoutInterface(scene, scene.engine().screen());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->rect.contains(at)) continue;
        const GameObject& o = *it->object;
        auto* img = o.GetComponent<Image>();
        auto* btn = o.GetComponent<Button>();
        bool takesTaps = (img && img->enabled() && img->raycastTarget) || (btn && btn->enabled());
        if (!takesTaps) continue;
        for (const GameObject* p = &o; p; p = p->parent())
            if (auto* b = p->GetComponent<Button>(); b && b->enabled()) return b;
        return nullptr;
    }
    return nullptr;
}

bool Contains(const Scene& scene, const Button& b, Vec2 at) {
    for (const UiNode& n : LayoutInterface(scene, scene.engine().screen()))
        if (n.object == &b.gameObject()) return n.rect.contains(at);
    return false;
}

}  // namespace

void RoutePointer(Scene& scene, Input& input) {
    if (input.rawPressed()) {
        Button* b = ButtonAt(scene, input.touchPosition());
        if (b && b->interactable) {
            b->setPressed(true);
            input.captureTouch();
        }
    }
    if (!input.rawReleased()) return;
    // Buttons hidden or switched off while held are let go without a click. Objects are
    // destroyed only at the end of the frame, so every button found here outlives the loop.
    for (Button* b : scene.FindAll<Button>(true)) {
        if (!b->pressed()) continue;
        b->setPressed(false);
        if (b->isActiveAndEnabled() && b->interactable && Contains(scene, *b, input.touchPosition()))
            b->onClick.Invoke("click on '" + b->gameObject().name() + "'");
    }
}

}  // namespace fl
