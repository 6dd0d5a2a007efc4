/*
 * Turns the argument list into options, or into an error message for the first argument that
 * cannot be accepted. Each option that takes a value pulls it from the list through one shared
 * helper, checks it and only then stores it. Rules that tie two options together wait until the
 * whole list is read, so options may come in any order. The data folder is filled in last, from
 * the environment, when none was given.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <stdexcept>

#include "app/AppConfig.h"

namespace fl::app {

namespace {
// True only when the whole string is one decimal number: "12x" stops after 2 of 3 characters and
// fails. Empty text and numbers too big for long long make stoll throw, which also ends as false.
// After a failure `out` may be unset or hold a partial number, so callers must test the result
// before reading it.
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

// On an error the options read so far stay in the result, so `error` has to be looked at before
// `options` is used. Asking for help does not end the parsing: a bad argument after --help is
// still reported.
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
            // Moves the loop's own index on, so the value is not read again as an option. The next
            // argument is taken whatever it looks like, even if it starts with dashes.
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
            // The parse has to come first in the test, since `n` has no value until it succeeds.
            // Zero frames is accepted.
            if (!parseInt(*v, n) || n < 0) {
                r.error = "--frames wants a whole number of frames, not '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            auto* v = value("--seed");
            long long n;
            if (!v) return r;
            // The range is checked while the number is still a long long; after the cast to 32
            // bits, 4294967296 would have become 0 and -1 would have become 4294967295.
            if (!parseInt(*v, n) || n < 0 || n > 0xFFFFFFFFll) {
                r.error = "--seed wants a number from 0 to 4294967295, not '" + *v + "'";
                return r;
            }
            o.seed = static_cast<uint32_t>(n);
            // Tells a seed of 0 that was asked for from no seed at all.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            auto* v = value("--data-dir");
            if (!v) return r;
            // An empty value is refused because an empty folder name means "not given" further
            // down, where the default is filled in.
            if (v->empty()) {
                r.error = "--data-dir wants a folder";
                return r;
            }
            o.dataDir = *v;
        } else if (a == "--fullscreen") {
            o.fullScreen = true;
        } else if (a == "--showcase") {
            o.showcase = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--shots-on-events") {
            auto* v = value("--shots-on-events");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--shots-on-events wants a folder";
                return r;
            }
            o.eventShotsDir = *v;
        } else if (a == "--size") {
            auto* v = value("--size");
            if (!v) return r;
            auto x = v->find('x');
            long long w = 0, h = 0;
            // For "540x960" the x is at index 3, giving "540" and "960". Splitting at the first x
            // leaves "960x2" as the height of "540x960x2", which fails to parse. The bounds also
            // make the casts to int below lossless.
            if (x == std::string::npos || !parseInt(v->substr(0, x), w) || !parseInt(v->substr(x + 1), h) || w < 16 ||
                h < 16 || w > 8192 || h > 8192) {
                r.error = "--size wants WIDTHxHEIGHT in pixels (16 to 8192), not '" + *v + "'";
                return r;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--screenshot") {
            auto* v = value("--screenshot");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--screenshot wants a file name";
                return r;
            }
            o.screenshot = *v;
        } else if (a == "--shots") {
            auto* v = value("--shots");
            if (!v) return r;
            if (v->empty()) {
                r.error = "--shots wants a folder";
                return r;
            }
            o.shotsDir = *v;
        } else if (a == "--shot-frames") {
            auto* v = value("--shot-frames");
            if (!v) return r;
            size_t start = 0;
            // With "60,300,900" `start` goes 0, 3, 7 and the loop ends at the item with no comma
            // after it. The test is <= so that an empty value or a trailing comma still yields one
            // empty item, which parseInt refuses, instead of passing unnoticed.
            while (start <= v->size()) {
                size_t comma = v->find(',', start);
                std::string item = v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                long long n;
                if (!parseInt(item, n) || n < 1) {
                    r.error = "--shot-frames wants frame numbers from 1, separated by commas, not '" + *v + "'";
                    return r;
                }
                // Repeating --shot-frames adds to the frames already given, while repeating an
                // option with a single value replaces it.
                o.shotFrames.insert(static_cast<uint64_t>(n));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else {
            r.error = "unknown option '" + a + "' (see --help)";
            return r;
        }
    }
    // True when exactly one of the two was given: a folder without frames, or frames without a
    // folder.
    if (o.shotsDir.empty() != o.shotFrames.empty()) {
        r.error = "--shots and --shot-frames go together";
        return r;
    }
    if (!o.eventShotsDir.empty() && !o.autoplay) {
        r.error = "--shots-on-events goes with --autoplay";
        return r;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return r;
}

// Only the product name comes from AppConfig.h; the command name, folder names, defaults and
// limits are written out by hand, so a change to any of them has to be repeated here.
std::string HelpText() {
    return std::string(kProductName) +
           " - slide down the slope, hold to swing left, let go to swing right.\n"
           "\n"
           "Usage: frostlark [options]\n"
           "  --headless        run without a window (fixed 60 frames a second, no sound);\n"
           "                    also chosen when no display can be opened\n"
           "  --frames N        quit after N frames\n"
           "  --size WxH        window size, or headless picture size, in pixels (default 540x960)\n"
           "  --fullscreen      open the window full screen (F11 toggles)\n"
           "  --screenshot FILE write a PNG of the last frame\n"
           "  --shots DIR       write PNGs of the frames given by --shot-frames into DIR\n"
           "  --shot-frames L   frame numbers, counted from 1, separated by commas (60,300,900)\n"
           "  --showcase        show the drawing check scene instead of the game\n"
           "  --autoplay        the bot plays: taps play, steers, takes or declines continues,\n"
           "                    restarts after a game over (in the window too)\n"
           "  --shots-on-events DIR\n"
           "                    with --autoplay: a PNG of every crash, continue offer and\n"
           "                    game-over panel, and of the start panel, into DIR\n"
           "  --seed S          seed the random source (default: from the clock)\n"
           "  --data-dir DIR    where saves live (default: $XDG_DATA_HOME/frostlark,\n"
           "                    else ~/.local/share/frostlark)\n"
           "  --help            show this text\n"
           "\n"
           "With no display the headless demo runs: the bot plays for 10800 frames (or --frames)\n"
           "and writes pictures into the folder demo of the data folder (or --shots-on-events).\n"
           "\n"
           "Controls: hold the left mouse button, a finger or the space bar to swing left;\n"
           "Escape goes back; F11 toggles full screen.\n";
}

// A variable that is set but empty counts as unset, otherwise the path would start at the root of
// the file system. XDG_DATA_HOME=/data gives /data/frostlark; with neither variable the folder is
// relative to the working directory. Only the path is built here; no folder is made.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + kDataFolderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + kDataFolderName;
    return std::string("./") + kDataFolderName;
}

}  // namespace fl::app
