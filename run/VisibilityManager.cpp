/*
 * Two trigger scripts react to an obstacle's marker and start the fade or the growth on every
 * sprite script under the marker's parent, the obstacle itself.
 */
#include "run/VisibilityManager.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/ContactLayers.h"
#include "run/SpriteManager.h"

namespace fl {

void VisibilityManager::OnTriggerEnter2D(Collider2D& other) {
    // The collider belongs to the marker child, so the sprites are reached through its parent; a
    // marker without one is ignored.
    if (other.gameObject().layer() == contact::kObstacleMarker && other.gameObject().parent())
        Alpha(*other.gameObject().parent());
}

void VisibilityManager::Alpha(GameObject& obstacle) {
    for (auto* sm : obstacle.GetComponentsInChildren<SpriteManager>()) sm->FadeInSprite();
}

void ScalingManager::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer() == contact::kObstacleMarker && other.gameObject().parent())
        Scale(*other.gameObject().parent());
}

void ScalingManager::Scale(GameObject& obstacle) {
    for (auto* sm : obstacle.GetComponentsInChildren<SpriteManager>()) sm->ScaleInSprite();
}

}  // namespace fl
