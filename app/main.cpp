// Frostlark: the executable. Parses the command line, opens the save store, builds the
// scenes and runs the frame loop in a window or headless.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// Everything after the platform is chosen: the same in a window and headless.
void RunGame(fl::Engine& engine, const fl::app::Options& opt) {
    using namespace fl;
    // The save store opens before any scene reads a preference.
    app::Saves saves(opt.dataDir);

    app::RegisterScenes(engine);
    engine.scenes().Register(app::kShowcaseScene, app::BuildShowcaseScene);
    engine.scenes().LoadScene(opt.showcase ? app::kShowcaseScene : app::kGameplayScene);
    engine.scenes().applyPending();
    engine.run(opt.frames);
    Log::Info("frostlark: stopped after " + std::to_string(engine.time().frameCount) + " frames");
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
    const app::Options& opt = parsed.options;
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
                Engine engine(*window, seed);
                engine.setAudio(audio.get());
                RunGame(engine, opt);
                ok = window->finish();
            }
            return ok ? 0 : 1;
        }
        std::puts("No display found: running the headless demo");
        std::fflush(stdout);
    }

    HeadlessPlatform platform(size);
    HeadlessPictures pictures(platform);
    if (!opt.shotsDir.empty()) pictures.shootAt(opt.shotFrames, opt.shotsDir);
    if (!opt.screenshot.empty()) pictures.lastFrameTo(opt.screenshot, opt.frames);
    Engine engine(platform, seed);
    RunGame(engine, opt);
    return pictures.finish(engine.activeScene()) ? 0 : 1;
}
