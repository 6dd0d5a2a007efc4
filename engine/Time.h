#pragma once
// The clocks of a frame. Logic reads these values; it never reads a clock itself.
#include <cstdint>

namespace fl {

struct Time {
    float deltaTime = 0;          // real frame time × time scale
    float unscaledDeltaTime = 0;  // real frame time, capped at maximumDeltaTime
    double time = 0;              // game time: the sum of scaled frame times
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // one stall never moves the run more than this
    uint64_t frameCount = 0;
};

}  // namespace fl
