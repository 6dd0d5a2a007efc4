#pragma once
// The executable's options.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fl::app {

struct Options {
    bool headless = false;
    bool fullScreen = false;
    int width = 540;  // window, or headless play area, in pixels
    int height = 960;
    std::string screenshot;             // PNG of the last frame
    std::string shotsDir;               // PNGs of the frames in shotFrames
    std::set<uint64_t> shotFrames;
    bool showcase = false;              // the drawing check scene instead of the game
    bool autoplay = false;              // the bot plays through the touch
    std::string eventShotsDir;          // the bot's pictures of crashes, offers, game overs
    int64_t frames = -1;  // quit after this many frames; -1 runs until quit
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();
// $XDG_DATA_HOME/frostlark, else ~/.local/share/frostlark.
std::string DefaultDataDir();

}  // namespace fl::app
