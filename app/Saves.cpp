/*
 * Owns the preference store and keeps GamePreferences pointed at it for as long as the object
 * lives.
 */
#include "app/Saves.h"

#include "core/GamePreferences.h"
#include "engine/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace fl::app {

Saves::Saves(const std::string& dataDir) {
    auto sqlite = std::make_unique<SqlitePrefStore>(dataDir);
    if (sqlite->onDisk()) Log::Info("saves: " + sqlite->path().string());
    store_ = std::move(sqlite);
    GamePreferences::UseStore(store_.get());
}

// Unbinds before store_ is destroyed, so GamePreferences isn't left holding a dangling pointer.
Saves::~Saves() { GamePreferences::UseStore(nullptr); }

}  // namespace fl::app
