/*
 * Sets the camera's height from the character's during play, leaving x and z alone.
 */
#include "run/CameraMove.h"

#include "core/TheGlobals.h"

namespace fl {

void CameraMove::LateUpdate() {
    if (!TheGlobals::playingMode) return;
    Vec3 p = gameObject().position();
    gameObject().setPosition({p.x, playerTrans->position().y - offset.y, p.z});
}

}  // namespace fl
