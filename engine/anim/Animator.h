#pragma once
// Plays named animation states on its object. Play(name) starts a state from its beginning
// and applies its first frame at once; when the object is activated, `defaultState` (if
// set) plays, which is how panels open. Alpha keys fade everything drawn under the object
// (through an AlphaGroup on it); sprite keys set the object's SpriteRenderer or Image.
#include <string>
#include <vector>

#include "engine/Script.h"
#include "engine/anim/AnimationState.h"

namespace fl {

class Animator : public Script {
public:
    std::string defaultState;

    void AddState(AnimationState state);
    bool hasState(const std::string& name) const;
    // An unknown name logs an error and leaves the current state playing.
    void Play(const std::string& name);
    // The state last played, empty before any.
    const std::string& currentState() const;
    // Seconds into the current state.
    float stateTime() const { return time_; }
    // A state is playing and has not reached its end (a looping one never does).
    bool isPlaying() const;

    void OnEnable() override;
    void Update() override;

private:
    void apply();

    std::vector<AnimationState> states_;
    int current_ = -1;
    float time_ = 0;
};

}  // namespace fl
