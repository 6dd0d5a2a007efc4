#pragma once
// One sampled point of the character's recorded path, with the path's heading there.
#include "engine/Math.h"

namespace fl {

class PathPoint {
public:
    PathPoint(float rotation, Vec3 position) : rotationAtPoint_(rotation), positionAtPoint_(position) {}
    float rotationAtPoint() const { return rotationAtPoint_; }
    Vec3 positionAtPoint() const { return positionAtPoint_; }

private:
    float rotationAtPoint_;
    Vec3 positionAtPoint_;
};

}  // namespace fl
