#pragma once
// The machine the game runs on, with the autoplay bot's finger on its screen: everything is
// the device's (clock, events, screen, drawing, pictures), and after the device's own events
// of each frame the bot, looking at the frame last shown, adds its touch, as a finger on the
// glass would.
#include "app/Autoplay.h"
#include "engine/Platform.h"

namespace fl {
class Engine;
}

namespace fl::app {

class AutoplayPlatform : public Platform {
public:
    AutoplayPlatform(Platform& device, Autoplay& bot) : device_(device), bot_(bot) {}
    // The engine whose frames the bot looks at; until then the finger stays off.
    void watch(const Engine& engine) { engine_ = &engine; }

    double now() override { return device_.now(); }
    void pollEvents(Input& input, PlatformEvents& events) override;
    Screen screen() const override { return device_.screen(); }
    void present(Scene& scene) override { device_.present(scene); }
    void endFrame() override { device_.endFrame(); }
    void requestResolution(int width, int height, bool fullScreen) override {
        device_.requestResolution(width, height, fullScreen);
    }
    void openUrl(const std::string& url) override { device_.openUrl(url); }
    void captureScreenshot(const std::string& path, int superSize) override {
        device_.captureScreenshot(path, superSize);
    }
    std::vector<uint8_t> encodeImagePng(const std::string& name, int width, int height) override {
        return device_.encodeImagePng(name, width, height);
    }

private:
    Platform& device_;
    Autoplay& bot_;
    const Engine* engine_ = nullptr;
};

}  // namespace fl::app
