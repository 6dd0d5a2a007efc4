#pragma once
// What the engine needs from the machine: a clock, events, a screen, drawing. The SDL
// backend and the headless test driver both implement it.
#include <cstdint>
#include <string>
#include <vector>

namespace fl {

class Input;
class Scene;

struct Screen {
    int width = 540;
    int height = 960;
};

struct PlatformEvents {
    bool quit = false;
    // Set when the app went to the background (true) or came back (false) this frame.
    int pauseChanges = 0;
    bool paused[4]{};
    int focusChanges = 0;
    bool focused[4]{};

    void pushPause(bool p) {
        if (pauseChanges < 4) paused[pauseChanges++] = p;
    }
    void pushFocus(bool f) {
        if (focusChanges < 4) focused[focusChanges++] = f;
    }
};

class Platform {
public:
    virtual ~Platform() = default;
    // Real time in seconds since some fixed start.
    virtual double now() = 0;
    // Feeds this frame's touches and keys into input and reports app events.
    virtual void pollEvents(Input& input, PlatformEvents& events) = 0;
    virtual Screen screen() const = 0;
    // Draws the scene if a picture is due (a window draws every frame).
    virtual void present(Scene& scene) = 0;
    // Called once a frame has ended (a window waits for the next vertical sync here).
    virtual void endFrame() {}
    virtual void requestResolution(int /*width*/, int /*height*/, bool /*fullScreen*/) {}
    virtual void openUrl(const std::string& /*url*/) {}
    // Writes a PNG of the screen, `superSize` times larger, once this frame has been drawn.
    virtual void captureScreenshot(const std::string& /*path*/, int /*superSize*/) {}
    // A named image asset drawn at width × height pixels, as PNG bytes; empty when this
    // platform cannot make pictures.
    virtual std::vector<uint8_t> encodeImagePng(const std::string& /*name*/, int /*width*/, int /*height*/) {
        return {};
    }
};

}  // namespace fl
