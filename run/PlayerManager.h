#pragma once
// The character: steers with the touch (held swings toward the left limit, released toward
// the right), moves along its heading with a ramping speed, records its path and lays the
// collected trail pieces out behind it along that path. Contacts live here too.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Script.h"
#include "run/PathPoint.h"

namespace fl {

class ObstacleSpawner;

class PlayerManager : public Script {
public:
    // Set on the scene object.
    float rightMaxAngle = -40;
    float leftMaxAngle = 40;
    float rotationSpeed = 5;

    bool detectingHold = false;
    float distanceFromSegment = 0.3f;
    float distanceFromArrow = 0.35f;
    std::vector<Vec3> points;

    void Start() override;
    void Update() override;

    void addPoint(Vec3 point);
    PathPoint moveAlongPath(float distance) const;

    float translationSpeed() const { return _translationSpeed; }
    void setTranslationSpeed(float s) { _translationSpeed = s; }
    float maxSpeed() const { return _Maxspeed; }

protected:
    Handle<ObstacleSpawner> _spawner;

private:
    void drawSegments();
    // Drops path points that lie farther back than any trail piece can reach.
    void trimPath();

    float _translationSpeed = 2;
    float _Maxspeed = 4;
};

}  // namespace fl
