#pragma once
// A preference store that lives only as long as the object, for tests.
#include <map>

#include "engine/prefs/PrefStore.h"

namespace fl {

class MemoryPrefStore : public PrefStore {
protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    void Write(const std::string& key, const PrefValue& value) override;
    void Clear() override;
    std::vector<std::string> ListKeys() override;

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace fl
