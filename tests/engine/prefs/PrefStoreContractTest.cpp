// What every preference store must do, run against the memory store and the SQLite store.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fl {
namespace {

// Each test runs once per store listed at the end: SetUp has the parameter's factory build the
// store over a temporary folder, and the body sees it only through the PrefStore interface. A rule
// checked here therefore holds for both kinds, and adding a StoreKind puts another store under the
// same rules. Every test starts with its own folder and store, so no test relies on keys left by
// another.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefStore>(const std::filesystem::path&)> make;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of StoreKind.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class PrefStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir.path()); }

    // Declared before store, so the store is destroyed first and closes while its folder object
    // still exists.
    test::TempDir dir;
    std::unique_ptr<PrefStore> store;
};

TEST_P(PrefStoreContract, AbsentKeyReadsTheDefault) {
    EXPECT_EQ(store->GetInt("Gems"), 0);
    EXPECT_EQ(store->GetString("Last Active Time"), "");
    EXPECT_EQ(store->GetInt("number", 7), 7);
    EXPECT_EQ(store->GetString("Last Active Time", "never"), "never");
    EXPECT_FALSE(store->HasKey("Gems"));
    EXPECT_TRUE(store->Keys().empty());
}

TEST_P(PrefStoreContract, ValuesReadBackExactly) {
    const int32_t numbers[] = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max()};
    for (int32_t number : numbers) {
        store->SetInt("Gems", number);
        // 99 is not among the numbers, so a lost value cannot pass as a stored one.
        EXPECT_EQ(store->GetInt("Gems", 99), number);
    }
    // The explicit length of 10 (3 + 1 + 6 bytes) keeps the text past the embedded zero; built
    // from the bare literal, the string would stop at "nul".
    const std::string texts[] = {"", "12/23/2026 5:15:00 AM", "snow \xE2\x9D\x84 \xC3\xBC",
                                 std::string("nul\0inside", 10)};
    for (const std::string& text : texts) {
        store->SetString("Last Active Time", text);
        EXPECT_EQ(store->GetString("Last Active Time", "default"), text);
    }
    // A value equal to the default still makes the key present: the first-run marker
    // depends on presence, not on the value.
    store->SetInt("zero", 0);
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("zero"));
    EXPECT_TRUE(store->HasKey("empty"));
}

TEST_P(PrefStoreContract, KeysAreStoredVerbatim) {
    // Case pairs, quotes, LIKE wildcards, a bind parameter name, outer spaces, non-ASCII bytes and
    // the empty key would each come out changed or merged if a store folded, trimmed or pasted
    // keys into SQL.
    const std::vector<std::string> keys = {
        "High Score", "Gems", "gems", "Robert'); DROP TABLE prefs;--", "say \"hi\"", "it's",
        "%", "_", "  spaced  ", "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "", "?1"};
    // Values run from 1 to 12, so none equals the default 0. If case were ignored, "Gems" would
    // read 3, the value of "gems", instead of 2.
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i + 1));

    auto sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // Keys() has to come back in byte order, where capitals precede small letters and the empty
    // key is first.
    EXPECT_EQ(store->Keys(), sorted);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int32_t>(i + 1));
    }
}

TEST_P(PrefStoreContract, ReadingTheOtherKindYieldsTheDefaultAndLogsOnce) {
    store->SetString("Last Active Time", "12");
    store->SetInt("Sound", 1);
    LogCapture log;

    EXPECT_EQ(store->GetInt("Last Active Time", -1), -1);
    EXPECT_EQ(store->GetInt("Last Active Time"), 0);
    EXPECT_EQ(store->GetString("Sound", "none"), "none");
    EXPECT_EQ(log.countContaining("Last Active Time"), 1);
    EXPECT_EQ(log.countContaining("Sound"), 1);
    // Three mismatched reads give two errors: the second read of the same key stays silent.
    EXPECT_EQ(log.errors().size(), 2u);

    // A write of the other kind replaces the old value, so the key reads as a number from here on.
    store->SetInt("Last Active Time", 5);
    EXPECT_EQ(store->GetInt("Last Active Time"), 5);
}

TEST_P(PrefStoreContract, DeleteAllRemovesEveryKey) {
    store->SetInt("Frostlark3", 1);
    store->SetInt("Gems", 40);
    store->SetString("Last Active Time", "yesterday");
    store->DeleteAll();

    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasKey("Gems"));
    EXPECT_EQ(store->GetString("Last Active Time"), "");
    // The store stays usable after being emptied, and none of the old keys return with the new
    // one.
    store->SetInt("Gems", 3);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"Gems"});
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<PrefStore> {
                      return std::make_unique<MemoryPrefStore>();
                  }},
        StoreKind{"Sqlite", [](const std::filesystem::path& dir) -> std::unique_ptr<PrefStore> {
                      return std::make_unique<SqlitePrefStore>(dir);
                  }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fl
