#pragma once
// The first-run set-up of the saved values, run by the main menu when it is created.

namespace fl {

// Unless the first-run marker is present: wipes every key, writes the starting settings,
// prices and item states for the given numbers of characters and themes, and writes the
// marker last, so an interrupted set-up runs again at the next start. True when it ran.
bool InitializeGameForFirstPlay(int characterCount, int themeCount);

// Starting item states: the first selected, the second owned, the rest locked.
void PlayerState(int characterCount);
void ThemeState(int themeCount);

}  // namespace fl
