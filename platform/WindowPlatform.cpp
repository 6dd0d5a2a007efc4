/*
 * Runs one SDL window as the game's display, touch source and frame clock. A frame goes
 * pollEvents(), present(), endFrame(): the first numbers the frame, passes input on and refits the
 * play area, the second draws into that area and takes any pictures asked for, the third waits out
 * the rest of the frame. Input positions and drawing share area_, so a touch lands on what is
 * drawn there. Picture failures are gathered in failed_ and come out of finish().
 */
#include "platform/WindowPlatform.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>

#include "app/AppConfig.h"
#include "engine/Guard.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/RenderList.h"
#include "platform/HeadlessPictures.h"
#include "platform/ImageAssets.h"
#include "platform/PngWriter.h"
#include "platform/SceneDrawer.h"
#include "platform/SoftwareCanvas.h"
#include "platform/SvgRasterizer.h"
#include "platform/UrlOpener.h"

namespace fl {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;
}

std::unique_ptr<WindowPlatform> WindowPlatform::Open(Screen size, bool fullScreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Info(std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    // SDL initialises happily with these drivers, so the name has to be checked. From here on each
    // failure undoes the earlier steps itself, because no WindowPlatform exists yet whose
    // destructor would.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
        Log::Info(std::string("no display: video driver '") + (driver ? driver : "none") + "' shows nothing");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Asks for linear filtering of scaled textures. SDL reads the hint when a texture is created,
    // so it is set before there is a renderer to create one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* w = SDL_CreateWindow(app::kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, flags);
    if (!w) {
        Log::Info(std::string("no display: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is asked for without vertical sync; endFrame() then does the pacing.
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Info(std::string("no display: cannot draw in a window: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) Log::Info(std::string("drawing with the ") + info.name + " renderer");
    return std::unique_ptr<WindowPlatform>(new WindowPlatform(w, r));
}

// Takes over the window and the renderer, and the video subsystem with them: the destructor
// releases all three.
WindowPlatform::WindowPlatform(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), drawer_(std::make_unique<SceneDrawer>(renderer)) {
    updateArea();
    frameStart_ = now();
}

WindowPlatform::~WindowPlatform() {
    if (last_) SDL_FreeSurface(last_);
    // The drawer was built on the renderer, so it goes first. Left to the automatic member
    // clean-up it would be destroyed after this body, when the renderer is already gone.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double WindowPlatform::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowPlatform::updateArea() {
    // The output size is in pixels; the window size, in points, is only the fallback when the
    // renderer cannot tell.
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) SDL_GetWindowSize(window_, &outputW_, &outputH_);
    area_ = PlayArea::Fit(outputW_, outputH_);
}

Vec2 WindowPlatform::toPlayArea(float outputX, float outputY) const {
    // Not clamped: with area_.x at 100, an output x of 90 becomes -10, so touches on the bars lie
    // outside the play area.
    return {outputX - area_.x, outputY - area_.y};
}

// Window points (mouse coordinates) to drawable pixels, which differ on high-DPI screens.
Vec2 WindowPlatform::fromWindowPoint(int x, int y) const {
    // With a window 800 points wide and an output of 1600 pixels, a click at x 100 lands on pixel
    // 200. The lower bound of 1 avoids a division by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return toPlayArea(x * static_cast<float>(outputW_) / std::max(1, ww), y * static_cast<float>(outputH_) / std::max(1, wh));
}

void WindowPlatform::toggleFullScreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowPlatform::pollEvents(Input& input, PlatformEvents& events) {
    // Counted before the events are read, so the first polled frame is number 1; present() looks
    // this number up in shots_.
    ++frame_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: events.quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Fingers arrive as finger events; their mouse echo is ignored.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                pointer_ = fromWindowPoint(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.pushTouchDown(pointer_);
                else
                    input.pushTouchUp(pointer_);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer_ = fromWindowPoint(e.motion.x, e.motion.y);
                input.pushTouchMove(pointer_);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                // Finger positions are fractions of the window, so the output size turns them
                // straight into pixels: 0.5 of 1600 is 800.
                pointer_ = toPlayArea(e.tfinger.x * outputW_, e.tfinger.y * outputH_);
                if (e.type == SDL_FINGERDOWN)
                    input.pushTouchDown(pointer_);
                else if (e.type == SDL_FINGERUP)
                    input.pushTouchUp(pointer_);
                else
                    input.pushTouchMove(pointer_);
                break;
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: input.pushKeyDown(Key::Back); break;
                    case SDLK_g: input.pushKeyDown(Key::G); break;
                    case SDLK_F11:
                        if (!e.key.repeat) toggleFullScreen();
                        input.pushKeyDown(Key::F11);
                        break;
                    case SDLK_SPACE:
                        input.pushKeyDown(Key::Space);
                        // A held key repeats its key-down event. Each repeat is passed on as a
                        // key, but only the first starts a touch, at the last known pointer
                        // position.
                        if (!spaceDown_) input.pushTouchDown(pointer_);
                        spaceDown_ = true;
                        break;
                    default: break;
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_SPACE && spaceDown_) {
                    spaceDown_ = false;
                    input.pushTouchUp(pointer_);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: events.pushFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: events.pushFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!minimised_) events.pushPause(true);
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // Restored and maximised events also come without a minimise before them;
                        // the flag lets a resume through only after a pause.
                        if (minimised_) events.pushPause(false);
                        minimised_ = false;
                        break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: events.pushPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: events.pushPause(false); break;
            default: break;
        }
    }
    // Done after the queue is drained, so a resize among the events already counts for this
    // frame's screen() and present().
    updateArea();
}

// Copies the play area, without the bars, into a new surface that the caller must free; nullptr on
// failure. It has to run before SDL_RenderPresent, after which the back buffer's contents are
// undefined.
SDL_Surface* WindowPlatform::readBack() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area_.width, area_.height, 32, SvgRasterizer::kFormat);
    if (!s) return nullptr;
    SDL_Rect r{area_.x, area_.y, area_.width, area_.height};
    if (SDL_RenderReadPixels(renderer_, &r, SvgRasterizer::kFormat, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("cannot read the window back: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void WindowPlatform::present(Scene& scene) {
    // With no area nothing is drawn or shown, and queued captures wait for a later frame.
    if (area_.width <= 0 || area_.height <= 0) return;
    Screen playArea = screen();
    drawer_->draw(BuildRenderList(scene, playArea), SDL_Rect{area_.x, area_.y, area_.width, area_.height});
    if (shots_.count(frame_)) {
        SDL_Surface* s = readBack();
        if (!s || !PngWriter::Write(s, shotFolder_ + "/" + HeadlessPictures::ShotName(frame_))) failed_ = true;
        if (s) SDL_FreeSurface(s);
    }
    if (!lastPath_.empty()) {
        // Any frame may turn out to be the last, so each one replaces the picture kept before it.
        if (last_) SDL_FreeSurface(last_);
        last_ = readBack();
    }
    std::vector<Capture> captures;
    // Emptied before the work starts, so each request is tried once and one added meanwhile waits
    // for the next frame.
    captures.swap(captures_);
    for (auto& c : captures)
        Guarded("screen capture " + c.path, [&] {
            // Drawn afresh at the larger size, not scaled up from the window: a 450x800 play area
            // with superSize 2 gives 900x1600.
            SoftwareCanvas big(playArea.width * c.superSize, playArea.height * c.superSize);
            big.draw(scene);
            if (big.writePng(c.path)) Log::Info("screen capture written: " + c.path);
        });
    SDL_RenderPresent(renderer_);
}

void WindowPlatform::endFrame() {
    // Vertical sync usually paces frames; this keeps to 60 a second where it does not.
    double next = frameStart_ + kFrameTime;
    double t = now();
    if (t < next) SDL_Delay(static_cast<Uint32>((next - t) * 1000.0));
    // On time, the next frame counts from the planned moment, so small delay errors do not add up.
    // After a stall the start moves up to one frame before now: a start of 10.000 s and an end at
    // 10.100 s give 10.083 s, so the next frame is due at once but no burst of frames follows.
    frameStart_ = std::max(next, now() - kFrameTime);
}

void WindowPlatform::requestResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::Error("resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    // Desktop full screen keeps the desktop's own resolution, so width and height only matter for
    // a window.
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        // Asked in pixels; the window is sized in points.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float k = outputW_ > 0 ? static_cast<float>(ww) / outputW_ : 1.0f;
        SDL_SetWindowSize(window_, std::max(1, static_cast<int>(width * k)), std::max(1, static_cast<int>(height * k)));
    }
    updateArea();
}

void WindowPlatform::openUrl(const std::string& url) { UrlOpener::Open(url); }

void WindowPlatform::captureScreenshot(const std::string& path, int superSize) {
    // Only queued here; the file is written by the next present() that has an area to draw.
    captures_.push_back({path, std::max(1, superSize)});
}

std::vector<uint8_t> WindowPlatform::encodeImagePng(const std::string& name, int width, int height) {
    return ImageAssets::EncodePng(name, width, height);
}

void WindowPlatform::shootAt(std::set<uint64_t> frames, std::string folder) {
    shots_ = std::move(frames);
    shotFolder_ = std::move(folder);
}

// A non-empty path makes present() read the window back every frame, which costs time on each of
// them.
void WindowPlatform::lastFrameTo(std::string path) { lastPath_ = std::move(path); }

// Call it after the last present(). One failed shot or a missing last picture makes the result
// false, and nothing resets that.
bool WindowPlatform::finish() {
    if (!lastPath_.empty()) {
        if (!last_ || !PngWriter::Write(last_, lastPath_)) {
            Log::Error("no picture of the last frame for " + lastPath_);
            failed_ = true;
        }
    }
    return !failed_;
}

}  // namespace fl
