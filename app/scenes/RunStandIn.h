#pragma once
// Starts a run on its own so the world can be seen moving, until the run controller takes
// over that job: activates the chosen character, points the camera at it, and lets go
// after a short moment.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Script.h"

namespace fl::app {

class RunStandIn : public Script {
public:
    std::vector<ObjectHandle> players;
    ObjectHandle camera;
    float startAfter = 0.5f;

    void Start() override;
};

}  // namespace fl::app
