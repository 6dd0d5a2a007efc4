#pragma once
// The tutorial message of the first runs: "Hold to turn" with a pressing hand, just above
// the character, which it follows through the position constraint that the run controller
// points at the character. Hidden until the controller shows it.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Script.h"

namespace fl {
class PositionConstraint;
class Scene;
class SpriteRenderer;
class TextMesh;
}  // namespace fl

namespace fl::app {

// The controller fades the message's text; its outline and the hand fade along with it.
class TutorialFade : public Script {
public:
    Handle<TextMesh> text;
    std::vector<Handle<TextMesh>> outline;
    Color outlineColor;
    Handle<SpriteRenderer> hand;

    void LateUpdate() override;
};

PositionConstraint& BuildTutorialMessage(Scene& scene);

}  // namespace fl::app
