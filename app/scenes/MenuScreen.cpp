/*
 * Builds the score labels and the sound and music toggles under the start panel, then returns raw
 * pointers to them for fillMenu to wire to the MenuController.
 */
#include "app/scenes/MenuScreen.h"

#include "app/scenes/RunHudWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace fl::app {

MenuScreen BuildMenuScreen(Scene& scene, GameObject& startPanel) {
    using namespace layout::menu;
    MenuScreen m;
    m.highScore = &Label(scene, "HighScore", startPanel, "HIGH SCORE : 0", OnSlope(kHighScoreFontSize, kScoreOutline),
                         kHighScore);
    m.lastScore = &Label(scene, "LastScore", startPanel, "SCORE : 0", OnSlope(kLastScoreFontSize, kScoreOutline),
                         kLastScore);
    m.soundToggle = &PictureButton(scene, "SoundToggle", startPanel, kSoundOn, kSoundToggle);
    // The icon is the Image on the toggle's own object, so the picture and the tap target are one
    // and the same.
    m.soundIcon = m.soundToggle->gameObject().GetComponent<Image>();
    m.musicToggle = &PictureButton(scene, "MusicToggle", startPanel, kMusicOn, kMusicToggle);
    m.musicIcon = m.musicToggle->gameObject().GetComponent<Image>();
    return m;
}

}  // namespace fl::app
