#include "core/GarbageCollectionManager.h"

namespace fl {
namespace {
// A runtime starts with automatic collection on.
bool automaticCollection = true;
int collectionsForced = 0;
}  // namespace

void GarbageCollectionManager::DisableGC() { automaticCollection = false; }

void GarbageCollectionManager::CollectGarbage() {
    // Switched on only for the length of the collection, which here takes no time.
    ++collectionsForced;
    automaticCollection = false;
}

bool GarbageCollectionManager::AutomaticCollection() { return automaticCollection; }

int GarbageCollectionManager::CollectionsForced() { return collectionsForced; }

}  // namespace fl
