#include "app/scenes/Layers.h"

#include "engine/physics/LayerMatrix.h"

namespace fl::app {

void ConfigureContactLayers(LayerMatrix& m) {
    using namespace layer;
    m.clear();
    // The character crashes into obstacles and walls and collects pickups.
    for (int other : {kObstacle, kWall, kGem, kTrailPiece, kMagnet, kShield}) m.setCollision(kPlayer, other, true);
    // Passed things are recycled below the view (trail pieces left behind are dropped).
    for (int other : {kObstacle, kGem, kTrailPiece, kMagnet, kShield}) m.setCollision(kRecycler, other, true);
    // Pickups placed on top of an obstacle are taken away again.
    for (int other : {kGem, kTrailPiece, kMagnet, kShield}) m.setCollision(kObstacle, other, true);
    // Obstacles fade and grow in as they come into view.
    m.setCollision(kViewArea, kObstacleMarker, true);
}

}  // namespace fl::app
