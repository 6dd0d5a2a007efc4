// Which links may be handed to the desktop's browser.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/UrlOpener.h"

namespace fl {
namespace {

TEST(UrlOpener, OnlyPlainWebLinksAreOpenable) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com/app?id=com.frostlark.game", true},
        {"http://example.com", true},
        {"HTTPS://example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x1b[2J", false},
        {"https://example.com/\x7f", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.ok) << c.url;
}

// Open returns false for a link that IsOpenable refuses, and the log has to say so. LogCapture is
// created first so that the line is caught.
TEST(UrlOpener, RefusedLinksAreLoggedAndNotOpened) {
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("refusing to open link"));
}

}  // namespace
}  // namespace fl
