#pragma once
// The contact vocabulary of the slope: which layer each kind of thing is on. Scripts tell
// what they touched by these numbers (and the walls also by their names).
namespace fl::contact {

inline constexpr int kObstacle = 8;         // an obstacle's collider, on a direct child of its root
inline constexpr int kObstacleMarker = 10;  // where an obstacle comes into view
inline constexpr int kGem = 11;
inline constexpr int kTrailPiece = 12;
inline constexpr int kMagnet = 13;
inline constexpr int kShield = 14;
inline constexpr int kWall = 16;

inline constexpr const char* kLeftEdge = "leftEdge";
inline constexpr const char* kRightEdge = "rightEdge";

}  // namespace fl::contact
