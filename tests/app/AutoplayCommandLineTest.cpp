// The bot's options on the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace fl::test {
namespace {

TEST(AutoplayCommandLine, TheBotAndItsPicturesAreChosenTogether) {
    struct Case {
        std::vector<std::string> args;
        bool understood;
        bool autoplay;
        std::string shots;
    };
    // The last three rows must be refused: pictures without the bot, a missing value, an empty
    // value. Their autoplay and shots columns are never compared, because the loop moves on once
    // the error has been checked.
    const Case cases[] = {
        {{"--autoplay"}, true, true, ""},
        {{"--headless", "--autoplay", "--shots-on-events", "out"}, true, true, "out"},
        {{"--shots-on-events", "out"}, false, false, ""},
        {{"--autoplay", "--shots-on-events"}, false, true, ""},
        {{"--autoplay", "--shots-on-events", ""}, false, true, ""},
    };
    for (const Case& c : cases) {
        auto r = app::ParseCommandLine(c.args);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        // The error text is streamed as well, so a row that should parse but does not shows the
        // reason next to its arguments.
        EXPECT_EQ(r.error.empty(), c.understood) << line << r.error;
        if (!c.understood) continue;
        EXPECT_EQ(r.options.autoplay, c.autoplay) << line;
        EXPECT_EQ(r.options.eventShotsDir, c.shots) << line;
    }
    for (const char* option : {"--autoplay", "--shots-on-events"})
        EXPECT_NE(app::HelpText().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace fl::test
