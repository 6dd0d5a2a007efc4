#pragma once
// On every pickup: one placed overlapping an obstacle is taken off the track again.
#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class ObstacleSpawner;

class TouchingLayers : public Script {
public:
    bool segmentPicked = false;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    // A pickup placed this frame may meet an obstacle before its first frame has run.
    ObstacleSpawner& spawner();
    Handle<ObstacleSpawner> _spawner;
};

}  // namespace fl
