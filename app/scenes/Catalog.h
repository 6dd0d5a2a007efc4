#pragma once
// How many characters and themes the shops hold: the first-run set-up writes one state key
// for each.
namespace fl::app {
inline constexpr int kCharacterCount = 6;
inline constexpr int kThemeCount = 4;
}  // namespace fl::app
