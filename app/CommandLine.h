#pragma once
// The executable's options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fl::app {

struct Options {
    bool headless = false;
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
