#include "run/TouchingLayers.h"

#include "core/TheGlobals.h"
#include "engine/physics/Collider2D.h"
#include "run/ObstacleSpawner.h"

namespace fl {

void TouchingLayers::Start() { _spawner = TheGlobals::_spawner; }

ObstacleSpawner& TouchingLayers::spawner() {
    if (!_spawner) _spawner = TheGlobals::_spawner;
    return *_spawner;
}

void TouchingLayers::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer() != 8) return;
    GameObject& self = gameObject();
    switch (self.layer()) {
        case 11: spawner().ResetUsedCollection(spawner().GemsUnused, spawner().GemsUsed, self); break;
        case 12:
            if (!segmentPicked) self.SetActive(false);
            break;
        case 13:
            TheGlobals::megnetInstantiated = false;
            spawner().ResetUsedCollection(spawner().MegnetsUnused, spawner().MegnetsUsed, self);
            break;
        case 14:
            TheGlobals::shieldInstantiated = false;
            spawner().ResetUsedCollection(spawner().ShieldsUnused, spawner().ShieldsUsed, self);
            break;
        default: break;
    }
}

}  // namespace fl
