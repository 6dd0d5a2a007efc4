#pragma once
// The key-value store behind everything the game keeps between launches: 32-bit integers
// and texts under arbitrary text keys, one kind per key. A key never written reads as the
// caller's default. Used from the main thread only.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/Handle.h"

namespace fl {

using PrefValue = std::variant<int32_t, std::string>;

// Derives from Lifetime so that a handle to a store knows when it has been destroyed.
class PrefStore : public Lifetime {
public:
    ~PrefStore() override = default;

    // Reading a key that holds the other kind yields the default; the mix-up is logged
    // once per key (until the key is written again), not on every frame that reads it.
    int32_t GetInt(const std::string& key, int32_t def = 0);
    void SetInt(const std::string& key, int32_t value);
    std::string GetString(const std::string& key, const std::string& def = "");
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteAll();
    // Every key held, sorted.
    std::vector<std::string> Keys();

protected:
    virtual std::optional<PrefValue> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const PrefValue& value) = 0;
    virtual void Clear() = 0;
    virtual std::vector<std::string> ListKeys() = 0;

private:
    void ReportKindMismatch(const std::string& key, const char* held, const char* wanted);
    void Store(const std::string& key, const PrefValue& value);

    std::set<std::string> reportedMismatches_;
};

}  // namespace fl
