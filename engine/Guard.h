#pragma once
// The guard around every call from the engine into game code: an error raised inside ends
// that call, goes to the log at error level, and the frame goes on.
#include <exception>
#include <string>

#include "engine/Log.h"

namespace fl {

template <class F>
bool Guarded(const std::string& where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(where + ": " + e.what());
    } catch (...) {
        Log::Error(where + ": unknown error");
    }
    return false;
}

std::string Demangle(const char* name);

}  // namespace fl
