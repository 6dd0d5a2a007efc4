/*
 * Makes compiler-encoded type names readable for log lines, dropping a leading "fl::" and keeping
 * the raw name if decoding fails.
 */
#include "engine/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fl {

std::string Demangle(const char* name) {
    int status = 0;
    // The returned buffer comes from malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    std::string s = (status == 0 && out) ? out.get() : name;
    if (s.rfind("fl::", 0) == 0) s = s.substr(4);
    return s;
}

}  // namespace fl
