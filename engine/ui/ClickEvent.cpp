/*
 * Keeps click listeners in the order added, under increasing ids that are not reused after
 * removal.
 */
#include "engine/ui/ClickEvent.h"

#include <algorithm>

#include "engine/Guard.h"

namespace fl {

ClickEvent::ListenerId ClickEvent::AddListener(std::function<void()> action) {
    listeners_.push_back({next_, std::move(action)});
    return next_++;
}

bool ClickEvent::RemoveListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

void ClickEvent::Invoke(const std::string& where) {
    // Iterates over a copy because an action may add or remove listeners, which would invalidate
    // iteration over the live vector.
    std::vector<Listener> snapshot = listeners_;
    for (auto& l : snapshot)
        if (l.action) Guarded(where, l.action);
}

}  // namespace fl
