/*
 * Turns each saved value into a getter and setter that share one key constant and go through
 * Store(), which checks the bound store on every call. The store must therefore be bound with
 * UseStore before the first read or write. Nothing is cached here, so binding another store takes
 * effect at the next access.
 */
#include "core/GamePreferences.h"

namespace fl {
namespace {
// A function-local static is built on first use, so binding works even during the start-up of
// other static objects.
Handle<PrefStore>& BoundStore() {
    static Handle<PrefStore> store;
    return store;
}
}  // namespace

// The handle watches the store without owning it, so the caller keeps it alive. Passing nullptr
// yields a handle without a token, which Store() reports as not bound.
void GamePreferences::UseStore(PrefStore* store) { BoundStore() = Handle<PrefStore>(store); }

PrefStore& GamePreferences::Store() {
    const auto& store = BoundStore();
    // Tested before alive(), which is false in both cases; the order keeps the two messages
    // distinct.
    if (!store.assigned())
        throw MissingReferenceError("GamePreferences: no preference store bound");
    if (!store.alive())
        throw MissingReferenceError("GamePreferences: the bound preference store was destroyed");
    return store.get();
}

// The number follows the prefix directly: index 3 gives "Character3". Changing the format would
// orphan states already saved.
std::string GamePreferences::CharacterKey(int i) { return CHARACTER_PREFIX + std::to_string(i); }
std::string GamePreferences::ThemeKey(int i) { return THEME_PREFIX + std::to_string(i); }

int32_t GamePreferences::Sound() { return Store().GetInt(SOUND); }
void GamePreferences::SetSound(int32_t value) { Store().SetInt(SOUND, value); }
int32_t GamePreferences::Music() { return Store().GetInt(MUSIC); }
void GamePreferences::SetMusic(int32_t value) { Store().SetInt(MUSIC, value); }
int32_t GamePreferences::HighScore() { return Store().GetInt(HIGH_SCORE); }
// Overwrites unconditionally, so a caller that wants to keep the best score must compare first.
void GamePreferences::SetHighScore(int32_t value) { Store().SetInt(HIGH_SCORE, value); }
int32_t GamePreferences::Gems() { return Store().GetInt(GEMS); }
void GamePreferences::SetGems(int32_t value) { Store().SetInt(GEMS, value); }
int32_t GamePreferences::ThemeIndex() { return Store().GetInt(THEME_INDEX); }
void GamePreferences::SetThemeIndex(int32_t value) { Store().SetInt(THEME_INDEX, value); }
int32_t GamePreferences::PlayerIndex() { return Store().GetInt(PLAYER_INDEX); }
void GamePreferences::SetPlayerIndex(int32_t value) { Store().SetInt(PLAYER_INDEX, value); }
int32_t GamePreferences::RequiredGemCharacter() { return Store().GetInt(REQUIRED_GEM_CHARACTER); }
void GamePreferences::SetRequiredGemCharacter(int32_t value) {
    Store().SetInt(REQUIRED_GEM_CHARACTER, value);
}
int32_t GamePreferences::RequiredGemTheme() { return Store().GetInt(REQUIRED_GEM_THEME); }
void GamePreferences::SetRequiredGemTheme(int32_t value) { Store().SetInt(REQUIRED_GEM_THEME, value); }
int32_t GamePreferences::GameplayCount() { return Store().GetInt(GAMEPLAY_COUNT); }
void GamePreferences::SetGameplayCount(int32_t value) { Store().SetInt(GAMEPLAY_COUNT, value); }
int32_t GamePreferences::LastScore() { return Store().GetInt(LAST_SCORE); }
void GamePreferences::SetLastScore(int32_t value) { Store().SetInt(LAST_SCORE, value); }
// Stored apart from the per-item states: setting it leaves every CharacterKey entry as it was.
int32_t GamePreferences::AllCharacterUnlocked() { return Store().GetInt(ALL_CHARACTER_UNLOCKED); }
void GamePreferences::SetAllCharacterUnlocked(int32_t value) {
    Store().SetInt(ALL_CHARACTER_UNLOCKED, value);
}
int32_t GamePreferences::AllThemeUnlocked() { return Store().GetInt(ALL_THEME_UNLOCKED); }
void GamePreferences::SetAllThemeUnlocked(int32_t value) { Store().SetInt(ALL_THEME_UNLOCKED, value); }

}  // namespace fl
