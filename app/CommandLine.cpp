#include "app/CommandLine.h"

#include <cstdlib>
#include <stdexcept>

#include "app/AppConfig.h"

namespace fl::app {

namespace {
bool parseInt(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used, 10);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            auto* v = value("--frames");
            long long n;
            if (!v) return r;
            if (!parseInt(*v, n) || n < 0) {
                r.error = "--frames wants a whole number of frames, not '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            auto* v = value("--seed");
            long long n;
            if (!v) return r;
            if (!parseInt(*v, n) || n < 0 || n > 0xFFFFFFFFll) {
                r.error = "--seed wants a number from 0 to 4294967295, not '" + *v + "'";
                return r;
            }
            o.seed = static_cast<uint32_t>(n);
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            auto* v = value("--data-dir");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--data-dir wants a folder";
                return r;
            }
            o.dataDir = *v;
        } else {
            r.error = "unknown option '" + a + "' (see --help)";
            return r;
        }
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return r;
}

std::string HelpText() {
    return std::string(kProductName) +
           " - slide down the slope, hold to swing left, let go to swing right.\n"
           "\n"
           "Usage: frostlark [options]\n"
           "  --headless        run without a window (fixed 60 frames a second, no sound)\n"
           "  --frames N        quit after N frames\n"
           "  --seed S          seed the random source (default: from the clock)\n"
           "  --data-dir DIR    where saves live (default: $XDG_DATA_HOME/frostlark,\n"
           "                    else ~/.local/share/frostlark)\n"
           "  --help            show this text\n";
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + kDataFolderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + kDataFolderName;
    return std::string("./") + kDataFolderName;
}

}  // namespace fl::app
