// Frostlark: the executable. Parses the command line, opens the save store, builds the
// scenes and runs the frame loop in a window or headless, played by hand or by the bot.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/Autoplay.h"
#include "app/AutoplayPlatform.h"
#include "app/CommandLine.h"
#include "app/Saves.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/ShowcaseScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/HeadlessPictures.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SdlAudio.h"
#include "engine/audio/AudioOutput.h"
#include "platform/WindowPlatform.h"

namespace {

// The headless demo: three minutes of play by the bot (a few seconds of machine time), long
// enough that it most often crashes once, with pictures along the way.
constexpr int64_t kDemoFrames = 10800;
const std::set<uint64_t> kDemoShotFrames{300, 3600};

// Everything after the platform is chosen: the same in a window and headless.
void RunGame(fl::Engine& engine, const fl::app::Options& opt) {
    using namespace fl;
    // The save store opens before any scene reads a preference.
    app::Saves saves(opt.dataDir);

    app::RegisterScenes(engine);
    engine.scenes().Register(app::kShowcaseScene, app::BuildShowcaseScene);
    engine.scenes().LoadScene(opt.showcase ? app::kShowcaseScene : app::kGameplayScene);
    engine.scenes().applyPending();
    // The frame loop, timed. A frame that loads a scene (a restart builds the whole scene
    // again) is counted apart, so the cost of play per frame can be compared between runs
    // that restart a different number of times.
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> all{0}, loading{0};
    int64_t frames = 0, loads = 0;
    Scene* scene = engine.activeScene();
    while (!engine.quitRequested() && (opt.frames < 0 || frames < opt.frames)) {
        auto start = Clock::now();
        engine.step();
        std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        all += spent;
        ++frames;
        if (engine.activeScene() != scene) {
            scene = engine.activeScene();
            loading += spent;
            ++loads;
        }
    }
    auto perFrame = [](double us, int64_t n) { return n > 0 ? us / static_cast<double>(n) : 0.0; };
    char line[160];
    std::snprintf(line, sizeof line, "frostlark: stopped after %lld frames, %.1f us a frame (%.1f us without the %lld scene loads, %.1f ms each)",
                  static_cast<long long>(frames), perFrame(all.count(), frames),
                  perFrame(all.count() - loading.count(), frames - loads), static_cast<long long>(loads),
                  perFrame(loading.count(), loads) / 1000);
    Log::Info(line);
}

// The engine on `device`, with the bot's finger on it when it plays. `finish` writes what
// pictures are still owed while the last scene is there; its answer is the run's success.
bool Play(fl::Platform& device, const fl::app::Options& opt, uint32_t seed, fl::AudioOutput* audio,
          const std::function<bool(fl::Scene*)>& finish) {
    using namespace fl;
    std::optional<app::Autoplay> bot;
    std::optional<app::AutoplayPlatform> finger;
    if (opt.autoplay) {
        bot.emplace(app::Autoplay::Options{seed, opt.eventShotsDir});
        finger.emplace(device, *bot);
    }
    Engine engine(finger ? static_cast<Platform&>(*finger) : device, seed);
    if (finger) finger->watch(engine);
    engine.setAudio(audio);
    RunGame(engine, opt);
    return finish(engine.activeScene());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fl;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "frostlark: %s\n", parsed.error.c_str());
        return 2;
    }
    app::Options opt = parsed.options;
    if (opt.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    uint32_t seed = opt.seedGiven
                        ? opt.seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Screen size{opt.width, opt.height};

    if (!opt.headless) {
        if (auto window = WindowPlatform::Open(size, opt.fullScreen)) {
            if (!opt.shotsDir.empty()) window->shootAt(opt.shotFrames, opt.shotsDir);
            if (!opt.screenshot.empty()) window->lastFrameTo(opt.screenshot);
            bool ok;
            {
                // Declared before the engine, so it outlives every source that plays on it.
                std::unique_ptr<AudioOutput> audio = OpenSdlAudio();
                ok = Play(*window, opt, seed, audio.get(), [&](Scene*) { return window->finish(); });
            }
            return ok ? 0 : 1;
        }
        std::puts("No display found: running the headless demo");
        opt.autoplay = true;
        if (opt.frames < 0) opt.frames = kDemoFrames;
        if (opt.eventShotsDir.empty()) opt.eventShotsDir = opt.dataDir + "/demo";
        std::error_code ec;
        std::filesystem::create_directories(opt.eventShotsDir, ec);
        if (opt.shotsDir.empty()) {
            opt.shotsDir = opt.eventShotsDir;
            opt.shotFrames = kDemoShotFrames;
        }
        if (opt.screenshot.empty()) opt.screenshot = opt.eventShotsDir + "/last.png";
        std::printf("The bot plays %lld frames; pictures go to %s\n", static_cast<long long>(opt.frames),
                    opt.eventShotsDir.c_str());
        std::fflush(stdout);
    }

    HeadlessPlatform platform(size);
    HeadlessPictures pictures(platform);
    if (!opt.shotsDir.empty()) pictures.shootAt(opt.shotFrames, opt.shotsDir);
    if (!opt.screenshot.empty()) pictures.lastFrameTo(opt.screenshot, opt.frames);
    return Play(platform, opt, seed, nullptr, [&](Scene* last) { return pictures.finish(last); }) ? 0 : 1;
}
