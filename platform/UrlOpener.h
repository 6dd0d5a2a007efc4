#pragma once
// Opens a web link in the desktop's browser with xdg-open, started directly with an
// argument vector (no shell ever sees the link). Only http and https links without
// control characters or spaces are opened; anything else is logged and refused.
#include <string>

namespace fl {

class UrlOpener {
public:
    static bool IsOpenable(const std::string& url);
    // True when xdg-open was started.
    static bool Open(const std::string& url);
};

}  // namespace fl
