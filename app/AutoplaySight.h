#pragma once
// What the autoplay bot sees of the slope in one frame, as a player would see it on screen:
// the character (where it is, its heading and speed, how it steers), the solid parts of the
// obstacles and the pickups inside the camera's view, and the two side walls. Nothing above
// or below the view gets in, so the bot never knows what has not come on screen yet.
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace fl {
class Camera;
class GameObject;
class ObstacleSpawner;
struct Screen;
}  // namespace fl

namespace fl::app {

// An axis-aligned box in world units.
struct AutoplayBox {
    Vec2 min, max;
    bool overlaps(const AutoplayBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

struct AutoplayPickup {
    Vec2 at;
    float radius = 0;
    float worth = 0;  // how much the bot wants it: trail pieces most, then shields, gems, magnets
};

struct AutoplaySight {
    // The character.
    Vec2 position;
    float heading = 0;  // rotation about z in degrees; positive heads toward -x
    float speed = 0;
    float maxSpeed = 0;
    float leftMaxAngle = 0;
    float rightMaxAngle = 0;
    float rotationSpeed = 0;
    float radius = 0;

    AutoplayBox view;
    float wallLeft = 0, wallRight = 0;
    std::vector<AutoplayBox> obstacles;
    std::vector<AutoplayPickup> pickups;

    // Looks at the slope through `camera`. Nothing when the character is not on the slope
    // (not chosen yet, or down after a crash).
    static std::optional<AutoplaySight> Look(const Camera& camera, const ObstacleSpawner* spawner,
                                             const GameObject* character, const Screen& screen);
};

}  // namespace fl::app
