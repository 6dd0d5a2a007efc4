/*
 * Assembles a text, its outline and a hand under one object, so they move and hide together. The
 * returned constraint has no source yet and the message is inactive, so the caller has to add the
 * character as a source and activate it. A fade then needs to change only the main text's alpha,
 * which TutorialFade passes on to the rest.
 */
#include "app/scenes/TutorialMessage.h"

#include "app/scenes/PanelAnimations.h"
#include "app/scenes/RunHudLayout.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace fl::app {

namespace {
// World units. The message floats above the character's nose; the hand sits at its right,
// fingertip down on the slope, pressing slowly.
constexpr const char* kText = "Hold to turn";
constexpr float kCharacterSize = 0.17f;
constexpr float kOutlineWidth = 0.012f;
constexpr Vec3 kAboveCharacter{0, 0.62f, 0};
constexpr const char* kHandSprite = "ui/tutorial_hand";
constexpr Vec2 kHandSize{0.32f, 0.4f};
constexpr Vec3 kHandAt{0.55f, -0.4f, 0};
constexpr float kHandPress = -0.12f;
constexpr float kHandPressSeconds = 1.2f;
// Over the character and the trail, under the effects.
constexpr int kOrder = 25;
}  // namespace

// Runs after the frame's Update calls, so an alpha written there reaches the hand and outline in
// the same frame. The outline multiplies the stored outlineColor, not the copy's current alpha, so
// the fade does not compound: 0.8 at a text alpha of 0.5 is 0.4 every time.
void TutorialFade::LateUpdate() {
    float a = text->color.a;
    hand->color.a = a;
    for (auto& copy : outline) copy->color.a = outlineColor.a * a;
}

PositionConstraint& BuildTutorialMessage(Scene& scene) {
    using layout::palette::kOnSlope;
    using layout::palette::kOutline;
    GameObject& message = scene.CreateObject("TutorialMsg1");
    auto& text = message.AddComponent<TextMesh>();
    text.text = kText;
    text.characterSize = kCharacterSize;
    text.bold = true;
    text.color = kOnSlope;
    text.sortingOrder = kOrder;
    auto& fade = message.AddComponent<TutorialFade>();
    fade.text = &text;
    fade.outlineColor = kOutline;

    const Vec2 diagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (Vec2 d : diagonals) {
        GameObject& copy = scene.CreateObject("Tutorial outline", &message);
        copy.setLocalPosition({d.x * kOutlineWidth, d.y * kOutlineWidth, 0});
        auto& t = copy.AddComponent<TextMesh>();
        t.text = kText;
        t.characterSize = kCharacterSize;
        t.bold = true;
        t.color = kOutline;
        // One step under the text, so the copies show only around the letters.
        t.sortingOrder = kOrder - 1;
        fade.outline.emplace_back(&t);
    }

    GameObject& hand = scene.CreateObject("Tutorial hand", &message);
    hand.setLocalPosition(kHandAt);
    auto& handSprite = hand.AddComponent<SpriteRenderer>(kHandSprite, kHandSize);
    handSprite.sortingOrder = kOrder;
    fade.hand = &handSprite;
    AddBreathing(hand, kHandPress, kHandPressSeconds);

    auto& follow = message.AddComponent<PositionConstraint>();
    follow.translationOffset = kAboveCharacter;
    message.SetActive(false);
    return follow;
}

}  // namespace fl::app
