/*
 * Layers typed access over the storage operations of a derived class: reads check which kind the
 * fetched variant holds, and both setters pass through Store, so a write also re-arms the mismatch
 * log for its key.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/Log.h"

namespace fl {

int32_t PrefStore::GetInt(const std::string& key, int32_t def) {
    auto value = Read(key);
    if (!value) return def;
    if (auto* number = std::get_if<int32_t>(&*value)) return *number;
    ReportKindMismatch(key, "a text", "an integer");
    return def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) {
    auto value = Read(key);
    if (!value) return def;
    // Read returned its own copy, so moving the text out leaves the store untouched.
    if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
    ReportKindMismatch(key, "an integer", "a text");
    return def;
}

void PrefStore::SetInt(const std::string& key, int32_t value) { Store(key, value); }

void PrefStore::SetString(const std::string& key, const std::string& value) { Store(key, value); }

bool PrefStore::HasKey(const std::string& key) { return Read(key).has_value(); }

void PrefStore::DeleteAll() {
    reportedMismatches_.clear();
    Clear();
}

std::vector<std::string> PrefStore::Keys() { return ListKeys(); }

void PrefStore::Store(const std::string& key, const PrefValue& value) {
    reportedMismatches_.erase(key);
    Write(key, value);
}

void PrefStore::ReportKindMismatch(const std::string& key, const char* held, const char* wanted) {
    // insert() reports false for a key already in the set, so only the first mismatch gets logged.
    if (!reportedMismatches_.insert(key).second) return;
    Log::Error("Preferences: key \"" + key + "\" holds " + held + ", read as " + wanted +
               "; using the default");
}

}  // namespace fl
