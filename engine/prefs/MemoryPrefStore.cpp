/*
 * Keeps preferences in an ordered map in memory, so nothing outlasts the object.
 */
#include "engine/prefs/MemoryPrefStore.h"

namespace fl {

std::optional<PrefValue> MemoryPrefStore::Read(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefStore::Write(const std::string& key, const PrefValue& value) { values_[key] = value; }

void MemoryPrefStore::Clear() { values_.clear(); }

// The map iterates in key order, which gives the sorted list that PrefStore's Keys() promises.
std::vector<std::string> MemoryPrefStore::ListKeys() {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

}  // namespace fl
