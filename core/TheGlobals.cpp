/*
 * Resets every field of TheGlobals by hand, so a new field needs a line here too; the objects
 * referred to stay untouched.
 */
#include "core/TheGlobals.h"

namespace fl {

void TheGlobals::ResetAllForTests() {
    playingMode = changingDirection = MegnetEffectFlag = shieldEffectFlag = powerupFlag = false;
    megnetInstantiated = shieldInstantiated = isGameRestarted = playerDead = isHighScore = false;
    leftEdge.reset();
    rightEdge.reset();
    sManager.reset();
    _spawner.reset();
    player.reset();
    playerObject.reset();
    collidedObstacle.reset();
    collidedEdgeName.clear();
}

}  // namespace fl
