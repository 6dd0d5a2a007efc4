#include "flow/Timer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace fl {

namespace {
// A whole number as at least two digits with leading zeros ("05", "-05", "123"). Works on
// the double itself: a huge or odd value prints as it is instead of overflowing an int.
std::string TwoDigits(double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
    std::string out = digits;
    if (out.size() < 2) out.insert(0, 2 - out.size(), '0');
    return value < 0 ? "-" + out : out;
}
}  // namespace

void Timer::OnEnable() {
    timerIsRunning = true;
    tempTimeRemaining = timeRemaining;
}

void Timer::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= 2 * time().deltaTime;
        DisplayTime(timeRemaining);
        return;
    }
    timerIsRunning = false;
    timeRemaining = tempTimeRemaining;
    if (!_EffectToDeactivate) {
        Log::Error("Timer on '" + gameObject().name() + "': ran out with no effect to switch off");
        return;
    }
    // A copy: the effect may hand this timer a new one while it runs.
    auto effect = _EffectToDeactivate;
    effect();
}

void Timer::DisplayTime(float timeToDisplay) {
    if (Text* text = timeText.getOrNull())
        text->text = Format(timeToDisplay);
    else
        Log::Error("Timer on '" + gameObject().name() + "': timeText is not set");
}

void Timer::DeactivateEffect(std::function<void()> _effectToDeactive) {
    _EffectToDeactivate = std::move(_effectToDeactive);
}

std::string Timer::Format(float timeToDisplay) {
    // Shown one unit ahead, so the last moments read 00:01 and only the final frame 00:00.
    float u = timeToDisplay + 1;
    float minutes = std::floor(u / 60);
    float seconds = std::floor(std::fmod(u, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace fl
