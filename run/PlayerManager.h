#pragma once
// The character: steers with the touch (held swings toward the left limit, released toward
// the right), moves along its heading with a ramping speed, records its path and lays the
// collected trail pieces out behind it along that path. Contacts live here too.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Script.h"
#include "run/PathPoint.h"

namespace fl {

class Collider2D;
struct Collision2D;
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

    // Effects shown where something happened; each ends by itself.
    ObjectHandle GemCollectionEffect;
    ObjectHandle megnetCollectionEffect;
    ObjectHandle shieldCollectionEffect;
    ObjectHandle PlayerHitEffect;
    ObjectHandle PlayerShieldHitEffect;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // Contacts: a crash (absorbed while the shield runs) and the four pickups.
    void PlayerCrashEffect(Collision2D& collision);
    void TriggeringGems(Collider2D& other);
    void TriggeringSegments(Collider2D& other);
    void TriggeringMegnets(Collider2D& other);
    void TriggeringShield(Collider2D& other);
    Routine DeactivateShield();

    void addPoint(Vec3 point);
    PathPoint moveAlongPath(float distance) const;

    float translationSpeed() const { return _translationSpeed; }
    void setTranslationSpeed(float s) { _translationSpeed = s; }
    float maxSpeed() const { return _Maxspeed; }

protected:
    Handle<ObstacleSpawner> _spawner;

private:
    // Found at the first frame; a contact can arrive before the character's first frame runs.
    ObstacleSpawner& spawner();
    // The wait of the last absorbed hit, if it still runs.
    RoutineHandle shieldLoss;

    void drawSegments();
    // Drops path points that lie farther back than any trail piece can reach.
    void trimPath();

    float _translationSpeed = 2;
    float _Maxspeed = 4;
};

}  // namespace fl
