#pragma once
// The headless backend: no window, a fake clock that advances by the fixed frame time each
// frame (so a 1.3 s real-time wait costs no wall time), and scripted touches and keys.
// Pictures, when asked for, are drawn by a Painter (the SDL software renderer).
#include <functional>
#include <vector>

#include "engine/Input.h"
#include "engine/Platform.h"

namespace fl {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(Screen screen = {540, 960}, double frameTime = 1.0 / 60.0);

    double now() override { return clock_; }
    void pollEvents(Input& input, PlatformEvents& events) override;
    Screen screen() const override { return screen_; }
    void present(Scene& scene) override;
    void endFrame() override;
    void requestResolution(int width, int height, bool) override { screen_ = {width, height}; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    // Recorded; made after the next drawing when a capturer is set.
    void captureScreenshot(const std::string& path, int superSize) override;
    std::vector<uint8_t> encodeImagePng(const std::string& name, int width, int height) override;

    void setScreen(Screen s) { screen_ = s; }
    double frameTime() const { return frameTime_; }
    // Makes the next frame take `seconds` of real time instead of the fixed frame time.
    void stall(double seconds) { stall_ = seconds; }

    // Scripted input, applied at the start of the next frame, in the order given.
    void touchDown(Vec2 pos);
    void touchUp(Vec2 pos);
    void touchDown() { touchDown(center()); }
    void touchUp() { touchUp(center()); }
    void pressKey(Key k);
    void sendPause(bool paused);
    void sendFocus(bool focused);
    void sendQuit();

    // Draws the scene in every frame for which `due` answers true.
    using Painter = std::function<void(Scene&, const Screen&)>;
    void setPainter(Painter painter, std::function<bool(uint64_t frame)> due);

    // Makes the screen captures asked for by the game (pictures come from the software
    // renderer, which this class does not know).
    using Capturer = std::function<void(Scene&, const Screen&, const std::string& path, int superSize)>;
    void setCapturer(Capturer capturer) { capturer_ = std::move(capturer); }
    using ImageEncoder = std::function<std::vector<uint8_t>(const std::string& name, int width, int height)>;
    void setImageEncoder(ImageEncoder encoder) { encoder_ = std::move(encoder); }

    struct CaptureRequest {
        std::string path;
        int superSize;
    };
    std::vector<std::string> openedUrls;
    std::vector<CaptureRequest> captureRequests;

private:
    struct Event {
        enum Kind { Down, Up, Key_, Pause, Focus, Quit } kind;
        Vec2 pos{};
        Key key = Key::Other;
        bool flag = false;
    };
    Vec2 center() const { return {screen_.width * 0.5f, screen_.height * 0.5f}; }

    Screen screen_;
    double frameTime_;
    double clock_ = 0;
    double stall_ = -1;
    uint64_t frame_ = 0;
    std::vector<Event> queue_;
    Painter painter_;
    std::function<bool(uint64_t)> due_;
    Capturer capturer_;
    ImageEncoder encoder_;
    std::vector<CaptureRequest> pendingCaptures_;
};

}  // namespace fl
