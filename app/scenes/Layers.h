#pragma once
// Contact layers of the gameplay scene and which of them meet.
namespace fl {
class LayerMatrix;
}

namespace fl::app {

namespace layer {
inline constexpr int kObstacle = 8;       // an obstacle part's collider (solid)
inline constexpr int kPlayer = 9;         // the character's body (solid)
inline constexpr int kObstacleMarker = 10;  // where an obstacle comes into view
inline constexpr int kGem = 11;
inline constexpr int kTrailPiece = 12;
inline constexpr int kMagnet = 13;
inline constexpr int kShield = 14;
inline constexpr int kWall = 16;          // "leftEdge", "rightEdge"
inline constexpr int kRecycler = 17;      // the spawner's area below the view
inline constexpr int kViewArea = 18;      // the fade-in and grow-in areas at the top of the view
}  // namespace layer

// Only the pairs some script answers meet; everything else passes through.
void ConfigureContactLayers(LayerMatrix& m);

}  // namespace fl::app
