/*
 * Passes on the device's own events first, then turns the bot's decision for the frame into a
 * touch on the same input; with no engine watched, the bot is not asked.
 */
#include "app/AutoplayPlatform.h"

#include "engine/Engine.h"
#include "engine/Input.h"

namespace fl::app {

void AutoplayPlatform::pollEvents(Input& input, PlatformEvents& events) {
    device_.pollEvents(input, events);
    if (!engine_) return;
    FingerMove move = bot_.look(engine_->activeScene(), device_.screen(), engine_->time(), device_);
    if (move.kind == FingerMove::Down) input.pushTouchDown(move.at);
    if (move.kind == FingerMove::Up) input.pushTouchUp(move.at);
}

}  // namespace fl::app
