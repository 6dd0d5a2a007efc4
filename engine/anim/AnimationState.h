#pragma once
// A named animation: keyframed tracks of an object's local scale, local position, alpha
// and sprite. Values between keys are linear (the sprite switches at each key); before the
// first key a track holds its first value, after the last its last value.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace fl {

template <class T>
struct Keyframe {
    float time;
    T value;
};

struct AnimationState {
    std::string name;
    std::vector<Keyframe<Vec3>> scale;
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<float>> alpha;
    std::vector<Keyframe<std::string>> sprite;
    bool loop = false;
    // Advances on real time, so it plays while the game is frozen (panel animations).
    bool unscaledTime = false;

    // The time of the last key of any track.
    float length() const;
};

}  // namespace fl
