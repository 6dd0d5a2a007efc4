#pragma once
// Trigger areas where obstacles come into view: an obstacle's appearance marker entering
// starts the fade-in (VisibilityManager) or the grow-in (ScalingManager) of its sprites.
#include "engine/Script.h"

namespace fl {

class GameObject;

class VisibilityManager : public Script {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    void Alpha(GameObject& obstacle);
};

class ScalingManager : public Script {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    void Scale(GameObject& obstacle);
};

}  // namespace fl
