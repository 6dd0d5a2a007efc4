#pragma once
// The desktop backend: a resizable portrait window drawn every frame at the renderer's
// output size (sharp on high-DPI screens), with the play area letterboxed inside it.
// Mouse left button, a finger and the space bar are the one touch; Escape and the Android
// back key are Back; F11 toggles full screen; minimising pauses the app, focus changes are
// reported as such.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"
#include "platform/PlayArea.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace fl {

class SceneDrawer;

class WindowPlatform : public Platform {
public:
    // nullptr (with the reason logged) when no display can be opened, including SDL's
    // dummy and off-screen drivers, which show nothing.
    static std::unique_ptr<WindowPlatform> Open(Screen windowSize, bool fullScreen);
    ~WindowPlatform() override;

    double now() override;
    void pollEvents(Input& input, PlatformEvents& events) override;
    Screen screen() const override { return {area_.width, area_.height}; }
    void present(Scene& scene) override;
    void endFrame() override;
    void requestResolution(int width, int height, bool fullScreen) override;
    void openUrl(const std::string& url) override;
    void captureScreenshot(const std::string& path, int superSize) override;
    std::vector<uint8_t> encodeImagePng(const std::string& name, int width, int height) override;

    // Pictures read back from the window: at chosen frames into a folder, and the last frame
    // (written by finish()).
    void shootAt(std::set<uint64_t> frames, std::string folder);
    void lastFrameTo(std::string path);
    bool finish();

private:
    WindowPlatform(SDL_Window* window, SDL_Renderer* renderer);
    void updateArea();
    Vec2 toPlayArea(float outputX, float outputY) const;
    Vec2 fromWindowPoint(int x, int y) const;
    SDL_Surface* readBack() const;
    void toggleFullScreen();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneDrawer> drawer_;
    PlayArea area_;
    int outputW_ = 0, outputH_ = 0;
    Vec2 pointer_{};
    bool minimised_ = false;
    bool spaceDown_ = false;
    double frameStart_ = 0;
    uint64_t frame_ = 0;

    struct Capture {
        std::string path;
        int superSize;
    };
    std::vector<Capture> captures_;
    std::set<uint64_t> shots_;
    std::string shotFolder_;
    std::string lastPath_;
    SDL_Surface* last_ = nullptr;
    bool failed_ = false;
};

}  // namespace fl
