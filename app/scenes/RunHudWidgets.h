#pragma once
// Small builders for the run's interface: an element at a place, a picture, a text, a
// button with its art.
#include <string>

#include "app/scenes/RunHudLayout.h"
#include "engine/Math.h"
#include "engine/render/TextAnchor.h"

namespace fl {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace fl

namespace fl::app {

GameObject& Element(Scene& scene, const std::string& name, GameObject& parent, const layout::Place& place);
// Covers its parent's rectangle.
GameObject& Fill(Scene& scene, const std::string& name, GameObject& parent);
Image& Picture(Scene& scene, const std::string& name, GameObject& parent, const char* sprite,
               const layout::Place& place);

struct TextStyle {
    float fontSize;
    Color color;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Reference pixels of dark outline around texts drawn straight over the slope; 0 for
    // none (texts on cards and buttons).
    float outline = 0;
};
// Bold white in a dark outline, for texts straight over the slope.
TextStyle OnSlope(float fontSize, float outline);
Text& Label(Scene& scene, const std::string& name, GameObject& parent, const std::string& text,
            const TextStyle& style, const layout::Place& place);
// A text covering its parent (a button's caption).
Text& Caption(Scene& scene, GameObject& parent, const std::string& text, const TextStyle& style);

Button& PictureButton(Scene& scene, const std::string& name, GameObject& parent, const char* sprite,
                      const layout::Place& place);

}  // namespace fl::app
