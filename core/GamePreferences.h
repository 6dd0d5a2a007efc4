#pragma once
// The game's saved values, one static property per key. Every read goes to the store, so a
// read always sees the last write from anywhere in the game; nothing is validated or clamped.
#include <cstdint>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace fl {

class GamePreferences {
public:
    GamePreferences() = delete;

    // Present once the first-run initialisation has completed.
    static constexpr const char* FIRST_RUN_MARKER = "Frostlark4";

    // The store that outlives scene reloads; nullptr unbinds it.
    static void UseStore(PrefStore* store);
    // Raises MissingReferenceError when no store is bound or the bound one was destroyed.
    static PrefStore& Store();

    // Per-item state keys: 0 locked, 1 owned, 2 selected.
    static std::string CharacterKey(int i);
    static std::string ThemeKey(int i);

    static int32_t Sound();
    static void SetSound(int32_t value);
    static int32_t Music();
    static void SetMusic(int32_t value);
    static int32_t HighScore();
    static void SetHighScore(int32_t value);
    static int32_t Gems();
    static void SetGems(int32_t value);
    static int32_t ThemeIndex();
    static void SetThemeIndex(int32_t value);
    static int32_t PlayerIndex();
    static void SetPlayerIndex(int32_t value);
    static int32_t RequiredGemCharacter();
    static void SetRequiredGemCharacter(int32_t value);
    static int32_t RequiredGemTheme();
    static void SetRequiredGemTheme(int32_t value);
    static int32_t GameplayCount();
    static void SetGameplayCount(int32_t value);
    static int32_t LastScore();
    static void SetLastScore(int32_t value);
    static int32_t AllCharacterUnlocked();
    static void SetAllCharacterUnlocked(int32_t value);
    static int32_t AllThemeUnlocked();
    static void SetAllThemeUnlocked(int32_t value);

private:
    static constexpr const char* SOUND = "Sound";
    static constexpr const char* MUSIC = "Music";
    static constexpr const char* HIGH_SCORE = "High Score";
    static constexpr const char* GEMS = "Gems";
    static constexpr const char* THEME_INDEX = "Theme Index";
    static constexpr const char* PLAYER_INDEX = "Player Index";
    static constexpr const char* REQUIRED_GEM_CHARACTER = "Required Gem Character";
    static constexpr const char* REQUIRED_GEM_THEME = "Required Gem Theme";
    static constexpr const char* GAMEPLAY_COUNT = "Gameplay Count";
    static constexpr const char* LAST_SCORE = "Last Score";
    static constexpr const char* ALL_CHARACTER_UNLOCKED = "All Character Unlocked";
    static constexpr const char* ALL_THEME_UNLOCKED = "All Theme Unlocked";
    static constexpr const char* CHARACTER_PREFIX = "Character";
    static constexpr const char* THEME_PREFIX = "Theme";
};

}  // namespace fl
