#pragma once
// The autoplay bot: plays through the touch alone, as a person would. On the start panel it
// taps the play button; during a run it holds and lifts the finger from what the view shows
// (AutoplayPilot); on the continue offer it mostly taps continue and now and then "no
// thanks"; on the game-over panel it taps restart. Before tapping it waits for the panel to
// settle, like an eye would, and it finds every button on screen from the interface layout.
// It can have a picture taken of each crash, continue offer and game-over panel, and of the
// start panel before it plays.
#include <cstdint>
#include <random>
#include <string>

#include "app/AutoplayPilot.h"
#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"

namespace fl {
class Platform;
class Scene;
struct Screen;
struct Time;
}  // namespace fl

namespace fl::app {

// What the finger does in one frame.
struct FingerMove {
    enum Kind { None, Down, Up } kind = None;
    Vec2 at;
};

class Autoplay {
public:
    struct Options {
        uint32_t seed = 0;
        // Folder for the event pictures; empty for none.
        std::string eventShots;
    };
    explicit Autoplay(Options options);

    // Looks at the frame last shown and moves the finger for the next one. `device` takes
    // the event pictures.
    FingerMove look(Scene* scene, const Screen& screen, const Time& time, Platform& device);

    bool fingerDown() const { return down_; }

private:
    // `event` names the picture taken just before the tap.
    FingerMove tapWhenSettled(Scene& scene, const Screen& screen, Button& button, const char* event, Platform& device,
                              uint64_t frame);
    FingerMove steer(Scene& scene, const Screen& screen, const Time& time);
    FingerMove lift();
    void picture(const char* event, Platform& device, uint64_t frame);

    Options options_;
    std::mt19937 random_;
    AutoplayPilot pilot_;
    bool down_ = false;
    bool tapping_ = false;
    Vec2 at_;
    // The button being aimed at, where it was last frame and for how many frames it has
    // stood still there.
    Handle<Button> aim_;
    Vec2 aimCentre_;
    int aimFrames_ = 0;
    // The answer to the continue offer now open, drawn when it opens.
    bool offerOpen_ = false;
    bool decline_ = false;
    bool wasDead_ = false;
    // Frames left of a moment when the eye is off the slope.
    int lapse_ = 0;
    Handle<Camera> camera_;
    bool folderReady_ = false;
};

}  // namespace fl::app
