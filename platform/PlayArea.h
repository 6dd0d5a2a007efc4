#pragma once
// Where the game's portrait play area sits in a window's drawable pixels. The game is made
// for 9:16; a wider window gets bars left and right; a taller one uses its full height down
// to 9:19.5 (the camera fit then shows more slope), and gets bars above and below beyond.
namespace fl {

struct PlayArea {
    int x = 0, y = 0, width = 0, height = 0;

    static constexpr float kWidest = 9.0f / 16.0f;
    static constexpr float kNarrowest = 9.0f / 19.5f;

    static PlayArea Fit(int outputWidth, int outputHeight);
    bool operator==(const PlayArea&) const = default;
};

}  // namespace fl
