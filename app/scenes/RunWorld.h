#pragma once
// Builds the world half of the gameplay scene: the camera with its ground, walls and areas,
// the hills, one object per character, the obstacle pools and the pickup pools.
#include <vector>

#include "engine/GameObject.h"

namespace fl {
class Scene;
class ObstacleSpawner;
}  // namespace fl

namespace fl::app {

struct RunWorld {
    GameObject* camera = nullptr;
    GameObject* ground = nullptr;
    GameObject* hills = nullptr;
    ObstacleSpawner* spawner = nullptr;
    std::vector<GameObject*> players;  // by character id, all inactive until one is chosen
};

RunWorld BuildRunWorld(Scene& scene);

// A trail-piece pickup of one character, as the spawner copies it.
GameObject& BuildTrailPiece(Scene& scene, int characterId);

}  // namespace fl::app
