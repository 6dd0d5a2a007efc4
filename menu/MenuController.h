#pragma once
// The main menu's script. At creation it sets the game going (time scale 1, collection off,
// the first-run set-up of the saves); each time it is enabled it ends any live run, sets the
// menu's music volume and shows the last and best scores. Its sound and music toggles flip
// the saved settings through the sound script.
#include "engine/Handle.h"
#include "engine/Script.h"

namespace fl {

class Image;
class SoundManager;
class Text;

class MenuController : public Script {
public:
    // Set on the scene object.
    Handle<Image> Sound;
    Handle<Image> Music;
    Handle<Text> LastScoreText;
    Handle<Text> HighScoreText;
    // How many characters and themes the shops hold: the first run writes a state for each.
    int characterCount = 0;
    int themeCount = 0;

    void Awake() override;
    void OnEnable() override;

    void InitializeGameForFirstPlay();
    void InitializeGame();
    void ChangeSoundPref();
    void ChangeMusicPref();
    void PlayClickAudio(int audioIndex);

private:
    Handle<SoundManager> sManager;
};

}  // namespace fl
