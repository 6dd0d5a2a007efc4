#pragma once
// A sprite in the world: an image asset drawn centred on its object, `size` world units
// across at scale 1, turned and scaled with the object (parents included).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace fl {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    SpriteRenderer(std::string sprite_, Vec2 size_) : sprite(std::move(sprite_)), size(size_) {}

    // Asset name below assets/, without ".svg" (e.g. "characters/character0").
    std::string sprite;
    Vec2 size{1, 1};
    Color color = Color::White();
    // Higher draws later (on top); equal orders draw farther z first, then scene order.
    int sortingOrder = 0;
};

}  // namespace fl
