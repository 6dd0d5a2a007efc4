#pragma once
// Every tuning value of the run world, in one place, each with its reason. The world is
// measured in units: the view is always 3.56 units wide (the camera fit), 6.3 tall on a 9:16
// screen and 7.7 on a 9:19.5 one.
namespace fl::app::tuning {

// Camera. The character rides in the lower part of the view so the player sees what comes.
inline constexpr float kCameraOffsetY = -1.6f;     // camera centre 1.6 above the character
inline constexpr float kCameraStartSize = 3.1605f;  // the 9:16 fit; re-fitted to the screen
inline constexpr float kCameraZ = -10;

// Ground: one tile spans the view's width; it scrolls at about the top speed (4 units/s),
// so the snow passes under the character at the pace the obstacles do.
inline constexpr float kGroundTileUnits = 3.5556f;
inline constexpr float kScrollSpeed = 4.0f / kGroundTileUnits;

// Obstacles. A row every 1.5 to 2.4 units: 0.4 to 0.6 s apart at top speed, time to swing
// once, never to relax.
inline constexpr float kObstacleMinGap = 0.9f;
inline constexpr float kObstacleMaxGap = 1.8f;
inline constexpr float kBeginSize = 20;           // a column as long as ~20 rows ahead
inline constexpr float kFirstObstacleY = 5.0f;    // just above the menu's view
inline constexpr float kParkedY = -1000;          // where pooled objects wait, far from play
inline constexpr int kEasyCopies = 4;             // copies of each easy shape in the pool
inline constexpr int kIntermediateCopies = 2;
inline constexpr int kHardCopies = 2;

// Pickups: the gem pool covers every gem that can lie between the view's top and the
// recycler at once (one per obstacle at most, 20 obstacles ahead).
inline constexpr int kGemPool = 24;
inline constexpr int kMagnetPool = 1;  // one on the track at a time
inline constexpr int kShieldPool = 1;
inline constexpr float kPickupSize = 0.34f;
inline constexpr float kPickupRadius = 0.17f;
inline constexpr float kTrailPieceSize = 0.26f;
inline constexpr float kTrailPieceRadius = 0.14f;

// The character: drawn 0.34 wide, 0.51 long; its body is a smaller circle, so a graze of the
// art is forgiven.
inline constexpr float kCharacterWidth = 0.34f;
inline constexpr float kCharacterLength = 0.51f;
inline constexpr float kShieldBubbleSize = 0.62f;

// Areas that move with the camera: the recycler a unit below the view (everything passed
// touches it once), and the view areas just inside the top edge, where obstacles appear.
inline constexpr float kRecyclerBelowView = 1.2f;
inline constexpr float kViewAreaBelowTop = 0.25f;
inline constexpr float kAreaWidth = 8;

}  // namespace fl::app::tuning
