#pragma once
// Errors a script can raise by misusing engine data. They are ordinary exceptions: the
// engine's call guard turns them into an error line in the log and the frame goes on.
#include <stdexcept>
#include <string>

namespace fl {

// Reading a handle whose target was destroyed (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checked access past the end of a list, or to a missing child.
class IndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Checked element access that raises an IndexError naming what was read.
template <class Container>
auto& At(Container& c, long long index, const char* what) {
    if (index < 0 || static_cast<unsigned long long>(index) >= c.size())
        throw IndexError(std::string(what) + ": index " + std::to_string(index) +
                         " outside 0.." + std::to_string(static_cast<long long>(c.size()) - 1));
    return c[static_cast<size_t>(index)];
}

}  // namespace fl
