#pragma once
// On pickups: once the magnet runs and the character comes within 3.5 units, the pickup is
// pulled toward it at 20 units a second until it arrives (even if the magnet ends first) or
// leaves the track.
#include "engine/GameObject.h"
#include "engine/Script.h"

namespace fl {

class MegneticEffect : public Script {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    bool pulling() const { return moveTowardsPlayer; }

private:
    ObjectHandle player;
    bool moveTowardsPlayer = false;
    float step = 0;
};

}  // namespace fl
