/*
 * Pushes the face's current state into each outline copy at repaint, hiding a copy by emptying its
 * text, not by deactivating its object.
 */
#include "app/scenes/TextOutline.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace fl::app {

void TextOutline::OnRepaint() {
    const Text& f = *face;
    bool shown = f.gameObject().activeSelf();
    for (auto& handle : copies) {
        Text& c = *handle;
        c.text = shown ? f.text : std::string();
        c.fontSize = f.fontSize;
        c.color = {color.r, color.g, color.b, color.a * f.color.a};
    }
}

}  // namespace fl::app
