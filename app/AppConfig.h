#pragma once
// The app's identity, in one place: shown in the window title, used for the data folder and
// the share text.
namespace fl::app {
inline constexpr const char* kProductName = "Frostlark";
inline constexpr const char* kPackageId = "com.frostlark.game";
inline constexpr const char* kDataFolderName = "frostlark";
}  // namespace fl::app
