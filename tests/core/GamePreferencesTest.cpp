/*
 * Checks GamePreferences, a static front for a key-value store that is bound with UseStore. Each
 * property reads and writes one key of its own, reads 0 while the key is absent, and raises
 * MissingReferenceError without a live store. The property test runs once for each row of getter,
 * setter and key. The binding outlives a single test, so the tests that bind a store unbind it
 * before the store goes away.
 */
#include "core/GamePreferences.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Errors.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace fl {
namespace {

class GamePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { GamePreferences::UseStore(&store); }
    void TearDown() override { GamePreferences::UseStore(nullptr); }

    MemoryPrefStore store;
};

// One row of the property test. The accessors are static, so plain function pointers can hold
// them. The key is spelled out here because a changed key would make values saved earlier read as
// 0.
struct Property {
    const char* name;
    int32_t (*get)();
    void (*set)(int32_t);
    const char* key;
};

void PrintTo(const Property& property, std::ostream* out) { *out << property.name; }

class GamePreferencesProperty : public GamePreferencesTest,
                                public ::testing::WithParamInterface<Property> {};

TEST_P(GamePreferencesProperty, ReadsAndWritesExactlyItsOwnKey) {
    const Property& p = GetParam();
    EXPECT_EQ(p.get(), 0);

    p.set(-17);
    // The whole key list is compared, so a setter that also wrote a second key would fail.
    EXPECT_EQ(store.Keys(), std::vector<std::string>{p.key});
    EXPECT_EQ(store.GetInt(p.key), -17);

    // Nothing is cached: a write made directly under the key is seen at once.
    store.SetInt(p.key, 480);
    EXPECT_EQ(p.get(), 480);
}

// Makes a row from one accessor name: FL_PROPERTY(Gems, "Gems") takes &GamePreferences::Gems and
// &GamePreferences::SetGems. A new property must follow the same naming to be listed.
#define FL_PROPERTY(name, key) \
    Property { #name, &GamePreferences::name, &GamePreferences::Set##name, key }

INSTANTIATE_TEST_SUITE_P(
    AllTwelve, GamePreferencesProperty,
    ::testing::Values(FL_PROPERTY(Sound, "Sound"), FL_PROPERTY(Music, "Music"),
                      FL_PROPERTY(HighScore, "High Score"), FL_PROPERTY(Gems, "Gems"),
                      FL_PROPERTY(ThemeIndex, "Theme Index"),
                      FL_PROPERTY(PlayerIndex, "Player Index"),
                      FL_PROPERTY(RequiredGemCharacter, "Required Gem Character"),
                      FL_PROPERTY(RequiredGemTheme, "Required Gem Theme"),
                      FL_PROPERTY(GameplayCount, "Gameplay Count"),
                      FL_PROPERTY(LastScore, "Last Score"),
                      FL_PROPERTY(AllCharacterUnlocked, "All Character Unlocked"),
                      FL_PROPERTY(AllThemeUnlocked, "All Theme Unlocked")),
    [](const ::testing::TestParamInfo<Property>& info) { return std::string(info.param.name); });

#undef FL_PROPERTY

TEST(GamePreferencesKeys, PerItemKeysArePlainDecimalAfterThePrefix) {
    // Items 10, 12 and 105 show that numbers of two and three digits are written in full, while 0
    // to 9 get no padding.
    const struct {
        int item;
        const char* character;
        const char* theme;
    } cases[] = {{0, "Character0", "Theme0"},
                 {1, "Character1", "Theme1"},
                 {9, "Character9", "Theme9"},
                 {10, "Character10", "Theme10"},
                 {12, "Character12", "Theme12"},
                 {105, "Character105", "Theme105"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(GamePreferences::CharacterKey(c.item), c.character);
        EXPECT_EQ(GamePreferences::ThemeKey(c.item), c.theme);
    }
    EXPECT_STREQ(GamePreferences::FIRST_RUN_MARKER, "Frostlark4");
}

TEST(GamePreferencesBinding, MissingOrDestroyedStoreRaisesInsteadOfCrashing) {
    GamePreferences::UseStore(nullptr);
    EXPECT_THROW(GamePreferences::Store(), MissingReferenceError);
    EXPECT_THROW(GamePreferences::Gems(), MissingReferenceError);

    auto store = std::make_unique<MemoryPrefStore>();
    GamePreferences::UseStore(store.get());
    GamePreferences::SetGems(3);
    // The store is destroyed while still bound. Binding does not keep it alive, and the calls
    // below must notice that it is gone.
    store.reset();
    EXPECT_THROW(GamePreferences::Gems(), MissingReferenceError);
    EXPECT_THROW(GamePreferences::SetGems(4), MissingReferenceError);

    MemoryPrefStore replacement;
    GamePreferences::UseStore(&replacement);
    EXPECT_EQ(GamePreferences::Gems(), 0);
    // The replacement is a local object, so the binding is dropped before it leaves scope.
    GamePreferences::UseStore(nullptr);
}

}  // namespace
}  // namespace fl
