/*
 * Accepts a link only if it has a narrow http(s) form, then starts xdg-open on it and leaves a
 * detached thread to collect the child's exit status.
 */
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace fl {

bool UrlOpener::IsOpenable(const std::string& url) {
    std::string rest;
    if (url.rfind("https://", 0) == 0)
        rest = url.substr(8);
    else if (url.rfind("http://", 0) == 0)
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Error("refusing to open link '" + url + "': only http(s) links without spaces or control characters");
        return false;
    }
    std::string prog = "xdg-open";
    std::string arg = url;
    // The argument vector needs writable char pointers, so both strings are local copies; they
    // only have to last until posix_spawnp returns.
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("cannot open link " + url + ": xdg-open: " + std::strerror(rc));
        return false;
    }
    // Reaped off the frame loop, so the browser starting never holds a frame.
    std::thread([pid] {
        int status = 0;
        // A signal can cut the wait short; retrying on EINTR keeps the child from staying a
        // zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    Log::Info("opening link " + url);
    return true;
}

}  // namespace fl
