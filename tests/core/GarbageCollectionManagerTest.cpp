/*
 * Checks that a forced collection raises a counter by one and leaves automatic collection off, and
 * that DisableGC does not touch the counter.
 */
#include "core/GarbageCollectionManager.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

TEST(GarbageCollectionManager, ForcedCollectionLeavesAutomaticCollectionOff) {
    // The counter is static and may already have been raised in this process, so only the
    // difference is checked.
    const int before = GarbageCollectionManager::CollectionsForced();
    GarbageCollectionManager::CollectGarbage();
    GarbageCollectionManager::CollectGarbage();
    EXPECT_FALSE(GarbageCollectionManager::AutomaticCollection());
    EXPECT_EQ(GarbageCollectionManager::CollectionsForced(), before + 2);

    GarbageCollectionManager::DisableGC();
    EXPECT_FALSE(GarbageCollectionManager::AutomaticCollection());
    EXPECT_EQ(GarbageCollectionManager::CollectionsForced(), before + 2);
}

}  // namespace
}  // namespace fl
