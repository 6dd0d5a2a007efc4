/*
 * Checks InitializeGameForFirstPlay, which replaces whatever is stored with the starting values
 * when the marker key is absent and otherwise leaves the store alone. ScriptedStore keeps a list
 * of the writes and can throw at a chosen one. The marker is written last, so a set-up that stops
 * part-way leaves no marker and runs in full at the next call.
 */
#include "core/FirstRun.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/GamePreferences.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace fl {
namespace {

using Contents = std::map<std::string, PrefValue>;

// A memory store that shows what it holds and the order of writes, and can be cut off at a
// chosen write the way the app being stopped cuts the set-up short.
class ScriptedStore : public MemoryPrefStore {
public:
    // Returns a copy, so a snapshot taken earlier can be compared with a later one. The keys come
    // from Keys(), so Read has a value for each of them.
    Contents contents() {
        Contents all;
        for (const auto& key : Keys()) all[key] = *Read(key);
        return all;
    }

    std::vector<std::string> writes;
    size_t stopAtWrite = 0;  // 1-based; 0 never stops

protected:
    void Write(const std::string& key, const PrefValue& value) override {
        // writes.size() + 1 is the number of the write being made. The throw comes before the key
        // is recorded or stored, so with stopAtWrite at 3 exactly two writes take effect.
        if (writes.size() + 1 == stopAtWrite) throw std::runtime_error("app stopped");
        writes.push_back(key);
        MemoryPrefStore::Write(key, value);
    }
};

// Values every first run writes, whatever the shop lists hold.
Contents WithStartingValues(Contents items) {
    Contents all = {{"Sound", 1},
                    {"Music", 1},
                    {"Player Index", 0},
                    {"Theme Index", 0},
                    {"Required Gem Character", 20},
                    {"Required Gem Theme", 50},
                    {"Gems", 0},
                    {"Frostlark4", 1}};
    // merge keeps the entry already present when a key occurs twice, so the items cannot replace a
    // fixed starting value.
    all.merge(items);
    return all;
}

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override { GamePreferences::UseStore(&store); }
    // GamePreferences holds the store in a static binding, which must be released before the store
    // member is destroyed with the fixture.
    void TearDown() override { GamePreferences::UseStore(nullptr); }

    // What an older version of the game and the other parts may have left behind.
    void FillWithLeftovers() {
        // A marker under another key must not count as the current one, or the set-up would be
        // skipped.
        store.SetInt("Frostlark3", 1);
        store.SetInt("Gems", 999);
        store.SetInt("High Score", 321);
        store.SetInt("Gameplay Count", 5);
        store.SetInt("Character7", 2);
        store.SetInt("Theme Index", 4);
        store.SetString("Last Active Time", "12/23/2026 5:15:00 AM");
        // The values above went through Write as well. The list is emptied so that stopAtWrite
        // counts from the first write of the set-up.
        store.writes.clear();
    }

    ScriptedStore store;
};

struct ShopLists {
    int characters;
    int themes;
    Contents items;
};

// GoogleTest finds this function by its name and uses it to print the parameter in failure
// messages.
void PrintTo(const ShopLists& lists, std::ostream* out) {
    *out << lists.characters << " characters, " << lists.themes << " themes";
}

class FirstLaunch : public FirstRunTest, public ::testing::WithParamInterface<ShopLists> {};

TEST_P(FirstLaunch, LeavesExactlyTheStartingValues) {
    FillWithLeftovers();
    EXPECT_TRUE(InitializeGameForFirstPlay(GetParam().characters, GetParam().themes));
    EXPECT_EQ(store.contents(), WithStartingValues(GetParam().items));
}

// Index 0 of a list starts at 2, index 1 at 1 and index 2 at 0. A list of size 0 adds no item
// keys.
INSTANTIATE_TEST_SUITE_P(
    ListSizes, FirstLaunch,
    ::testing::Values(
        ShopLists{3, 2, {{"Character0", 2}, {"Character1", 1}, {"Character2", 0}, {"Theme0", 2},
                         {"Theme1", 1}}},
        ShopLists{1, 0, {{"Character0", 2}}},
        ShopLists{0, 1, {{"Theme0", 2}}},
        ShopLists{0, 0, {}}),
    [](const ::testing::TestParamInfo<ShopLists>& info) {
        // GoogleTest needs a unique name of letters and digits for each parameter. The first entry
        // becomes "3Characters2Themes".
        return std::to_string(info.param.characters) + "Characters" +
               std::to_string(info.param.themes) + "Themes";
    });

TEST_F(FirstRunTest, WritesInOrderWithTheMarkerLast) {
    InitializeGameForFirstPlay(2, 2);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Sound", "Music", "Player Index", "Theme Index",
                                        "Required Gem Character", "Required Gem Theme", "Gems",
                                        "Character0", "Character1", "Theme0", "Theme1",
                                        "Frostlark4"}));
}

TEST_F(FirstRunTest, ASetUpCutShortRunsAgainAtTheNextStart) {
    // Seven fixed values, two characters, two themes and the marker: 7 + 2 + 2 + 1 = 12. The last
    // round therefore stops at the marker itself.
    const size_t writesOfAFullSetUp = 12;
    for (size_t stop = 1; stop <= writesOfAFullSetUp; ++stop) {
        SCOPED_TRACE("stopped at write " + std::to_string(stop));
        store.DeleteAll();
        FillWithLeftovers();
        store.stopAtWrite = stop;
        EXPECT_THROW(InitializeGameForFirstPlay(2, 2), std::runtime_error);
        EXPECT_FALSE(store.HasKey("Frostlark4"));

        // Besides letting the second set-up finish, this keeps the leftovers written in the next
        // round from meeting the old stop.
        store.stopAtWrite = 0;
        EXPECT_TRUE(InitializeGameForFirstPlay(2, 2));
        EXPECT_EQ(store.contents(),
                  WithStartingValues({{"Character0", 2}, {"Character1", 1}, {"Theme0", 2},
                                      {"Theme1", 1}}));
    }
}

TEST_F(FirstRunTest, ALaterLaunchChangesNothing) {
    // Only the marker's presence counts, not its value.
    for (int32_t marker : {1, 0}) {
        SCOPED_TRACE(marker);
        store.DeleteAll();
        store.SetInt("Frostlark4", marker);
        store.SetInt("Gems", 480);
        store.SetInt("Required Gem Character", 80);
        store.SetInt("Character0", 1);
        store.SetInt("Character2", 2);
        store.SetInt("Player Index", 2);
        store.SetString("Last Active Time", "12/23/2026 5:15:00 AM");
        const Contents before = store.contents();
        store.writes.clear();

        EXPECT_FALSE(InitializeGameForFirstPlay(3, 3));
        EXPECT_EQ(store.contents(), before);
        // Comparing contents would miss a write that stores the value already there; the list of
        // writes shows it.
        EXPECT_TRUE(store.writes.empty());
    }
}

}  // namespace
}  // namespace fl
