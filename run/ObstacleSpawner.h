#pragma once
// The endless column of obstacles. Everything exists from the start, inactive, in pools:
// each obstacle passed touches this script's trigger area below the view, goes back to its
// pool, and one is placed above the highest. Harder sets join the pool after 50 and 100
// placements. Each placement may put a trail piece, a gem, a magnet or a shield beside it.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Script.h"

namespace fl {

using ObjectList = std::vector<ObjectHandle>;

class ObstacleSpawner : public Script {
public:
    // Set on the scene object.
    ObjectList ObstaclesUnused;
    ObjectList ObstaclesIntermediate;
    ObjectList ObstaclesHard;
    ObjectList ObstaclesUsed;
    ObjectList GemsUnused, GemsUsed;
    ObjectList MegnetsUnused, MegnetsUsed;
    ObjectList ShieldsUnused, ShieldsUsed;
    ObjectList currentSegments;
    std::vector<Template> segmentPrefab;
    Vec3 UnusedObjectPos{0, -100, 0};
    float obstacleMinGap = 1;
    float obstacleMaxGap = 2;
    float beginSize = 20;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // Returns an object to its pool; an object already back in the pool is left alone.
    void ResetUsedCollection(ObjectList& unused, ObjectList& used, GameObject& object);
    void ChangeObstacles();
    void ChangeSegment();

    // Pickup placement beside a freshly placed obstacle.
    void PowerSpawningFunction(GameObject& obstacle);
    // The decision for one draw a (1..199), split out so every outcome can be checked.
    struct PowerChoice {
        bool segment = false;
        bool powerupAttempt = false;
        bool gem = false;
    };
    static PowerChoice ChoiceFor(int a);
    void SpawnSegment(GameObject& obstacle);
    void SpawnGems(GameObject& obstacle);
    void SpawnMegnet(GameObject& obstacle);
    void SpawnShield(GameObject& obstacle);
    Vec3 SpawningPos(GameObject& obstacle);

    int initialMegnet = 0;
    int initialShield = 0;
    int _randomObsIndex = 0;
    bool initialObstacles = false;
    int obstacleSpawned = 0;
    bool intermediateObsAdded = false;
    bool hardObsAdded = false;
    ObjectHandle lastObject;

private:
    void IntialSpawner();
    void ResetUnusedColletion(ObjectList& unused, ObjectList& used, GameObject& object);
    void SpawnObstacle();
    void DropPassedSegment(GameObject& piece);
    void CheckForObstacleUpdation();
    int ChooseObstacleIndex();
    float GetX(int index);
    float GetY();
    void SetVisibility(GameObject& obstacle);
    Routine EnableObstacles();
    void PlaceFromPool(ObjectList& unused, ObjectList& used, GameObject& obstacle, const char* what);
};

}  // namespace fl
