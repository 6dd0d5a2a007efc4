#pragma once
// The actions a button runs when clicked, added and removed at run time.
#include <functional>
#include <string>
#include <vector>

namespace fl {

class ClickEvent {
public:
    using ListenerId = int;

    ListenerId AddListener(std::function<void()> action);
    // False when no listener has that id (already removed, or never added).
    bool RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Runs every action in the order added, each guarded: one that raises is logged and the
    // others still run. Actions added or removed by an action take effect from the next click.
    void Invoke(const std::string& where);

private:
    struct Listener {
        ListenerId id;
        std::function<void()> action;
    };
    std::vector<Listener> listeners_;
    ListenerId next_ = 1;
};

}  // namespace fl
