#pragma once
// Placement data of one obstacle: its far end (the next obstacle goes a gap above it), the
// two pickup anchors beside it, the x range it may stand in, and its y when it comes first.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class NodeData : public Script {
public:
    ObjectHandle EndNode;
    ObjectHandle GemSpawnerPointLeft;
    ObjectHandle GemSpawnerPointRight;
    float minX = 0;
    float maxX = 0;
    float initialY = 0;
};

}  // namespace fl
