/*
 * Seeds the store that GamePreferences has bound, so one must be bound before the call, and leaves
 * it alone once the marker exists.
 */
#include "core/FirstRun.h"

#include "core/GamePreferences.h"

namespace fl {
namespace {
// Index 0 gives 2, index 1 gives 1, and everything from 2 up gives 0.
int32_t StartingState(int i) { return i == 0 ? 2 : i == 1 ? 1 : 0; }
}  // namespace

bool InitializeGameForFirstPlay(int characterCount, int themeCount) {
    PrefStore& store = GamePreferences::Store();
    if (store.HasKey(GamePreferences::FIRST_RUN_MARKER)) return false;

    store.DeleteAll();
    GamePreferences::SetSound(1);
    GamePreferences::SetMusic(1);
    // Both indices must name the item that StartingState marks as selected, which is item 0.
    GamePreferences::SetPlayerIndex(0);
    GamePreferences::SetThemeIndex(0);
    GamePreferences::SetRequiredGemCharacter(20);
    GamePreferences::SetRequiredGemTheme(50);
    GamePreferences::SetGems(0);
    PlayerState(characterCount);
    ThemeState(themeCount);
    store.SetInt(GamePreferences::FIRST_RUN_MARKER, 1);
    return true;
}

void PlayerState(int characterCount) {
    for (int i = 0; i < characterCount; ++i)
        GamePreferences::Store().SetInt(GamePreferences::CharacterKey(i), StartingState(i));
}

void ThemeState(int themeCount) {
    for (int i = 0; i < themeCount; ++i)
        GamePreferences::Store().SetInt(GamePreferences::ThemeKey(i), StartingState(i));
}

}  // namespace fl
