// Frostlark: the executable. Parses the command line, opens the save store, builds the
// scenes and runs the frame loop in a window or headless.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Saves.h"
#include "app/scenes/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/HeadlessPlatform.h"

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

    app::Saves saves(opt.dataDir);
    HeadlessPlatform platform;
    Engine engine(platform, seed);
    app::RegisterScenes(engine);
    engine.scenes().LoadScene(app::kGameplayScene);
    engine.scenes().applyPending();
    engine.run(opt.frames);
    Log::Info("frostlark: stopped after " + std::to_string(engine.time().frameCount) + " frames");
    return 0;
}
