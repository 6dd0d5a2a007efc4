#pragma once
// Where text sits in its box: three rows by three columns.
namespace fl {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 top, 0.5 middle, 1 bottom (screen rows run downward).
inline float AnchorY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace fl
