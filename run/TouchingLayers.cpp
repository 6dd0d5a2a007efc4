/*
 * Takes a pickup off the track when it touches an obstacle: the pickup's own layer decides whether
 * it returns to one of the spawner's pools or, for a trail piece, is just deactivated.
 */
#include "run/TouchingLayers.h"

#include "core/TheGlobals.h"
#include "engine/physics/Collider2D.h"
#include "run/ContactLayers.h"
#include "run/ObstacleSpawner.h"

namespace fl {

void TouchingLayers::Start() { _spawner = TheGlobals::_spawner; }

ObstacleSpawner& TouchingLayers::spawner() {
    if (!_spawner) _spawner = TheGlobals::_spawner;
    return *_spawner;
}

void TouchingLayers::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer() != contact::kObstacle) return;
    GameObject& self = gameObject();
    switch (self.layer()) {
        case contact::kGem: spawner().ResetUsedCollection(spawner().GemsUnused, spawner().GemsUsed, self); break;
        case contact::kTrailPiece:
            // A collected piece belongs to the trail behind the character and must stay visible
            // when it brushes an obstacle.
            if (!segmentPicked) self.SetActive(false);
            break;
        case contact::kMagnet:
            // Cleared here as on pickup, since either way the magnet has left the track.
            TheGlobals::megnetInstantiated = false;
            spawner().ResetUsedCollection(spawner().MegnetsUnused, spawner().MegnetsUsed, self);
            break;
        case contact::kShield:
            TheGlobals::shieldInstantiated = false;
            spawner().ResetUsedCollection(spawner().ShieldsUnused, spawner().ShieldsUsed, self);
            break;
        default: break;
    }
}

}  // namespace fl
