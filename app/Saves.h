#pragma once
// Opens the save store in the data folder and binds it for GamePreferences.
#include <memory>
#include <string>

namespace fl {
class PrefStore;
}

namespace fl::app {

// The store stays bound while the returned object lives.
class Saves {
public:
    explicit Saves(const std::string& dataDir);
    ~Saves();
    PrefStore& store() { return *store_; }

private:
    std::unique_ptr<PrefStore> store_;
};

}  // namespace fl::app
