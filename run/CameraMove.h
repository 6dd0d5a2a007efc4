#pragma once
// Follows the character vertically, after every per-frame step has moved it.
#include "engine/GameObject.h"
#include "engine/Script.h"

namespace fl {

class CameraMove : public Script {
public:
    ObjectHandle playerTrans;
    // Only y is used: how far the view's centre stays below the character.
    Vec3 offset{0, -1.5f, 0};

    void LateUpdate() override;
};

}  // namespace fl
