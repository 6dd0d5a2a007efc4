#pragma once
// Text in the world (the tutorial message): anchored at its object, one line of text
// `characterSize` world units tall at scale 1.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/TextAnchor.h"

namespace fl {

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.3f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    int sortingOrder = 0;
};

}  // namespace fl
