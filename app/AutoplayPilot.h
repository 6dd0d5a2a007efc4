#pragma once
// The autoplay bot's steering. Each time it may change its mind it plays the next second and
// a half forward in its head, frame by frame, with the character's own steering (the swing toward
// the limit of the held or released touch, the speed ramp), for a set of finger plans: keep
// doing what the finger does now or the opposite, and switch once or twice at a later moment.
// Each plan is scored by how far the character stays from the visible obstacle parts and the
// walls, how long it lasts when every plan ends in a crash, and the pickups it runs through
// when there is room; the best plan's first step is what the finger does now. The finger
// stays put for a few frames after each change, as a person's would.
#include <vector>

#include "app/AutoplaySight.h"

namespace fl::app {

class AutoplayPilot {
public:
    // True to hold the touch (swing toward leftMaxAngle, to -x), false to let it go.
    // `frameTime` is the length of one frame of play in seconds.
    bool steer(const AutoplaySight& sight, float frameTime);
    bool holding() const { return holding_; }

private:
    bool holding_ = false;
    int framesSinceChange_ = 1 << 20;
    // The obstacle parts this decision's plans can reach; kept to save an allocation a frame.
    std::vector<AutoplayBox> near_;
};

}  // namespace fl::app
