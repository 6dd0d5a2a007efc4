#pragma once
// A power-up's countdown display: shows the time left as "mm:ss" and switches the power-up
// off when it runs out. Time units fall by 2 per second of game time.
#include <functional>

#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class Text;

class Timer : public Script {
public:
    float timeRemaining = 10;
    bool timerIsRunning = false;
    Handle<Text> timeText;
    float tempTimeRemaining = 0;

    void OnEnable() override;
    void Update() override;
    void DisplayTime(float timeToDisplay);
    void DeactivateEffect(std::function<void()> _effectToDeactive);

    // "{0:00}:{1:00}" of the minutes and seconds of t + 1.
    static std::string Format(float timeToDisplay);

private:
    std::function<void()> _EffectToDeactivate;
};

}  // namespace fl
