/*
 * Plays scripted input and a simulated clock in place of a real window. A frame runs pollEvents(),
 * present(), endFrame(): the first numbers the frame and delivers what was queued, the second
 * draws and captures if hooks are set, the third moves the clock.
 */
#include "platform/HeadlessPlatform.h"

namespace fl {

HeadlessPlatform::HeadlessPlatform(Screen screen, double frameTime) : screen_(screen), frameTime_(frameTime) {}

void HeadlessPlatform::pollEvents(Input& input, PlatformEvents& events) {
    // Counted before anything else, so the first polled frame is number 1 and present() sees the
    // same number.
    ++frame_;
    std::vector<Event> q;
    // Taking the whole queue empties it, so input queued from here on waits for the next poll.
    q.swap(queue_);
    for (auto& e : q) {
        switch (e.kind) {
            case Event::Down: input.pushTouchDown(e.pos); break;
            case Event::Up: input.pushTouchUp(e.pos); break;
            case Event::Key_: input.pushKeyDown(e.key); break;
            case Event::Pause: events.pushPause(e.flag); break;
            case Event::Focus: events.pushFocus(e.flag); break;
            case Event::Quit: events.quit = true; break;
        }
    }
}

void HeadlessPlatform::present(Scene& scene) {
    if (painter_ && due_ && due_(frame_)) painter_(scene, screen_);
    // Taken out first, so a request made during a capture waits for the next present(). With no
    // capturer the pending ones are dropped, while captureRequests keeps its record.
    std::vector<CaptureRequest> captures;
    captures.swap(pendingCaptures_);
    if (capturer_)
        for (auto& c : captures) capturer_(scene, screen_, c.path, c.superSize);
}

void HeadlessPlatform::captureScreenshot(const std::string& path, int superSize) {
    captureRequests.push_back({path, superSize});
    pendingCaptures_.push_back({path, superSize});
}

std::vector<uint8_t> HeadlessPlatform::encodeImagePng(const std::string& name, int width, int height) {
    return encoder_ ? encoder_(name, width, height) : std::vector<uint8_t>{};
}

void HeadlessPlatform::endFrame() {
    // stall(1.5) moves the clock by 1.5 once, after which the fixed step returns. Negative means
    // no stall, so a stall of 0 freezes the clock for one frame.
    clock_ += stall_ >= 0 ? stall_ : frameTime_;
    stall_ = -1;
}

void HeadlessPlatform::touchDown(Vec2 pos) { queue_.push_back({Event::Down, pos}); }
void HeadlessPlatform::touchUp(Vec2 pos) { queue_.push_back({Event::Up, pos}); }
void HeadlessPlatform::pressKey(Key k) { queue_.push_back({Event::Key_, {}, k}); }
void HeadlessPlatform::sendPause(bool paused) { queue_.push_back({Event::Pause, {}, Key::Other, paused}); }
void HeadlessPlatform::sendFocus(bool focused) { queue_.push_back({Event::Focus, {}, Key::Other, focused}); }
void HeadlessPlatform::sendQuit() { queue_.push_back({Event::Quit}); }

void HeadlessPlatform::setPainter(Painter painter, std::function<bool(uint64_t)> due) {
    painter_ = std::move(painter);
    due_ = std::move(due);
}

}  // namespace fl
