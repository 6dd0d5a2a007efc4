#pragma once
// The characters and slope themes the game ships: their art and how each character steers.
// Position in each list is the item's id (the saved "Player Index" and "Theme Index").
#include <array>

namespace fl::app {

struct CharacterInfo {
    const char* name;
    const char* sprite;    // run sprite, heading up
    const char* portrait;  // face for the shop and the continue offer
    const char* trail;     // the companion that joins its trail
    // Steering: heading limits (degrees, left turns toward -x) and how fast it swings.
    float leftMaxAngle;
    float rightMaxAngle;
    float rotationSpeed;
    float bodyRadius;  // the solid circle that crashes, a little inside the drawing
};

// Each character steers a little differently: wide swingers are easier to weave with, quick
// turners forgive late decisions, heavy ones carve long arcs.
inline constexpr std::array<CharacterInfo, 6> kCharacters{{
    {"Pip", "characters/character0", "characters/portrait0", "trail/trail0", 42, -42, 5.0f, 0.12f},
    {"Ember", "characters/character1", "characters/portrait1", "trail/trail1", 38, -38, 6.5f, 0.11f},
    {"Bruno", "characters/character2", "characters/portrait2", "trail/trail2", 45, -45, 4.2f, 0.14f},
    {"Clover", "characters/character3", "characters/portrait3", "trail/trail3", 40, -40, 5.5f, 0.11f},
    {"Bolt", "characters/character4", "characters/portrait4", "trail/trail4", 35, -35, 7.5f, 0.12f},
    {"Flurry", "characters/character5", "characters/portrait5", "trail/trail5", 44, -44, 4.6f, 0.13f},
}};

struct ThemeInfo {
    const char* name;
    const char* folder;  // assets/themes/<folder>/
};

inline constexpr std::array<ThemeInfo, 4> kThemes{{
    {"Pine Forest", "themes/forest"},
    {"Glacier", "themes/glacier"},
    {"Sunset", "themes/sunset"},
    {"Aurora", "themes/aurora"},
}};

inline constexpr int kCharacterCount = static_cast<int>(kCharacters.size());
inline constexpr int kThemeCount = static_cast<int>(kThemes.size());

}  // namespace fl::app
