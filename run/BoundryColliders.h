#pragma once
// Builds the two side walls at the left and right edges of the view, as children of the
// camera so they travel with it. Touching one is a crash.
#include "engine/Script.h"

namespace fl {

class Camera;

class BoundryColliders : public Script {
public:
    void Start() override { GenerateCollidersAcrossScreen(); }
    void GenerateCollidersAcrossScreen();

private:
    Camera* _cam = nullptr;
};

}  // namespace fl
