#pragma once
// The run's shared flags and references. Process-wide: they survive scene reloads, so a
// reference may point at an object of an earlier scene; handles tell when it is gone.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace fl {

class EdgeCollider2D;
class ObstacleSpawner;
class SoundManager;

struct TheGlobals {
    TheGlobals() = delete;

    static inline bool playingMode = false;
    static inline bool changingDirection = false;
    static inline bool MegnetEffectFlag = false;
    static inline bool shieldEffectFlag = false;
    static inline bool powerupFlag = false;
    static inline bool megnetInstantiated = false;
    static inline bool shieldInstantiated = false;
    static inline bool isGameRestarted = false;
    static inline bool playerDead = false;
    static inline bool isHighScore = false;

    static inline Handle<EdgeCollider2D> leftEdge;
    static inline Handle<EdgeCollider2D> rightEdge;
    static inline Handle<SoundManager> sManager;
    static inline Handle<ObstacleSpawner> _spawner;
    static inline ObjectHandle player;
    static inline ObjectHandle playerObject;
    static inline ObjectHandle collidedObstacle;
    static inline std::string collidedEdgeName;

    // Back to the state at process start (tests start each case from here).
    static void ResetAllForTests();
};

}  // namespace fl
