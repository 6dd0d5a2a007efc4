/*
 * Turns layout places into interface objects under a given parent. Two builders make the bare
 * rectangle, one a fixed box at an anchor and the other stretched over the parent; the picture,
 * text and button builders start from one of these and add their components. Both text builders go
 * through one styling step, so a style looks the same in a label and in a caption.
 */
#include "app/scenes/RunHudWidgets.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fl::app {

GameObject& Element(Scene& scene, const std::string& name, GameObject& parent, const layout::Place& place) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>(place.anchor, place.size);
    // The offset counts from the anchor point: the pause button at {-76, -76} from the top right,
    // 112 wide and high, ends 20 short of both edges.
    o.setLocalPosition({place.pos.x, place.pos.y, 0});
    return o;
}

GameObject& Fill(Scene& scene, const std::string& name, GameObject& parent) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().stretch();
    return o;
}

Image& Picture(Scene& scene, const std::string& name, GameObject& parent, const char* sprite,
               const layout::Place& place) {
    return Element(scene, name, parent, place).AddComponent<Image>(sprite);
}

namespace {
// Applies all of the style but the font size, which the callers have already passed to the Text's
// constructor.
Text& styled(Text& t, const TextStyle& style) {
    t.color = style.color;
    t.bold = style.bold;
    t.alignment = style.alignment;
    t.outline = style.outline;
    // One layer, so at full strength: kOutline's alpha allows for the overlap of outline
    // copies (the tutorial's world text).
    constexpr Color kOutline = layout::palette::kOutline;
    t.outlineColor = {kOutline.r, kOutline.g, kOutline.b, 1};
    return t;
}
}  // namespace

TextStyle OnSlope(float fontSize, float outline) {
    return {fontSize, layout::palette::kOnSlope, true, TextAnchor::MiddleCenter, outline};
}

Text& Label(Scene& scene, const std::string& name, GameObject& parent, const std::string& text,
            const TextStyle& style, const layout::Place& place) {
    return styled(Element(scene, name, parent, place).AddComponent<Text>(text, style.fontSize), style);
}

Text& Caption(Scene& scene, GameObject& parent, const std::string& text, const TextStyle& style) {
    return styled(Fill(scene, parent.name() + " caption", parent).AddComponent<Text>(text, style.fontSize), style);
}

Button& PictureButton(Scene& scene, const std::string& name, GameObject& parent, const char* sprite,
                      const layout::Place& place) {
    GameObject& o = Element(scene, name, parent, place);
    // Art and button share one object and so one rectangle.
    o.AddComponent<Image>(sprite);
    return o.AddComponent<Button>();
}

}  // namespace fl::app
