#pragma once
// The guard around every call from the engine into game code: an error raised inside ends
// that call, goes to the log at error level, and the frame goes on.
#include <exception>
#include <string>
#include <type_traits>

#include "engine/Log.h"

namespace fl {

// `where` names the call in the log line: a text, or a function that makes one. Calls made
// every frame pass a function, so the name is only put together when something went wrong.
template <class Where, class F>
bool Guarded(const Where& where, F&& f) {
    auto describe = [&]() -> std::string {
        if constexpr (std::is_invocable_v<const Where&>)
            return where();
        else
            return std::string(where);
    };
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(describe() + ": " + e.what());
    } catch (...) {
        Log::Error(describe() + ": unknown error");
    }
    return false;
}

std::string Demangle(const char* name);

}  // namespace fl
