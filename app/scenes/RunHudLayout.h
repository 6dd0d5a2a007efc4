#pragma once
// Where everything of the run's interface sits, what it says and which art it uses. All
// places are in reference pixels of the 720 × 1280 canvas (y up), relative to the anchor
// point in the parent. Pieces that must line up with the world (the start screen around the
// standing character) are anchored at the centre: the canvas matches the screen's width on
// 9:16 and taller screens, as the camera does, so centre offsets land on the same slope
// spot on every phone.
#include "engine/Math.h"

namespace fl::app::layout {

// Anchor point in the parent (fractions), offset of the element's centre from it, size.
struct Place {
    Vec2 anchor;
    Vec2 pos;
    Vec2 size;
};

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottom{0.5f, 0};

// Above the menu's interface, so a panel covers it.
inline constexpr int kCanvasOrder = 10;

namespace palette {
// Texts straight over the slope: white in a dark outline reads on bright snow and on the
// night themes alike.
inline constexpr Color kOnSlope = Color::White();
inline constexpr Color kOutline = Color::Rgba8(22, 44, 82, 235);
inline constexpr Color kInk = Color::Rgba8(30, 58, 102);        // text on panels
inline constexpr Color kInkSoft = Color::Rgba8(92, 114, 146);   // captions
inline constexpr Color kOnRibbon = Color::White();              // titles on the header ribbon
inline constexpr Color kOnBackdrop = Color::Rgba8(236, 244, 255);  // "No thanks" over the dimmed run
// Dims the frozen run behind a panel so the panel reads first.
inline constexpr Color kBackdrop = Color::Rgba8(10, 26, 52, 150);
}  // namespace palette

namespace sprite {
inline constexpr const char* kLogo = "ui/logo";
inline constexpr const char* kPlay = "ui/button_play";
inline constexpr const char* kPause = "ui/button_pause";
inline constexpr const char* kResume = "ui/button_resume";
inline constexpr const char* kRestart = "ui/button_restart";
inline constexpr const char* kHome = "ui/button_home";
inline constexpr const char* kPill = "ui/button_continue";
inline constexpr const char* kPanel = "ui/panel";
inline constexpr const char* kHeader = "ui/panel_header";
inline constexpr const char* kBarFrame = "ui/bar_frame";
inline constexpr const char* kBarFill = "ui/bar_fill";
inline constexpr const char* kCoin = "ui/icon_coin";
inline constexpr const char* kMagnetTimer = "ui/icon_magnet_timer";
inline constexpr const char* kShieldTimer = "ui/icon_shield_timer";
}  // namespace sprite

// Heads-up display of a run.
namespace hud {
// The score swells from 75 to 105 at each trail piece; the box is wide enough for six
// digits at the largest size, so the number never wraps.
inline constexpr Place kScore{kTop, {0, -110}, {560, 150}};
inline constexpr float kScoreRestSize = 75;
inline constexpr float kScoreOutline = 3.5f;
inline constexpr const char* kScoreAtStart = "0";
inline constexpr Place kPauseButton{kTopRight, {-76, -76}, {112, 112}};
// Power-up timers: icon over its "mm:ss" time, one under each top corner.
inline constexpr Place kMagnetTimer{kTopLeft, {84, -250}, {150, 150}};
inline constexpr Place kShieldTimer{kTopRight, {-84, -250}, {150, 150}};
inline constexpr Place kTimerIcon{kTop, {0, -46}, {92, 92}};
inline constexpr Place kTimerText{kBottom, {0, 24}, {150, 48}};
inline constexpr float kTimerFontSize = 34;
inline constexpr float kTimerOutline = 2.5f;
inline constexpr const char* kTimerAtRest = "00:10";
// Countdown digits before play continues, above the character.
inline constexpr Place kCountdown{kCentre, {0, 130}, {400, 320}};
inline constexpr const char* kCountdownAtStart = "3";
inline constexpr float kCountdownFontSize = 240;
inline constexpr float kCountdownOutline = 6;
}  // namespace hud

// The screen before a run: the logo over a glow, the big play button, and how to steer
// under the character (the first runs' tutorial message floats just above it).
namespace start {
inline constexpr Place kLogo{kCentre, {0, 360}, {600, 188}};
inline constexpr Place kPlayButton{kCentre, {0, 60}, {230, 230}};
inline constexpr Place kHint{kCentre, {0, -470}, {600, 90}};
inline constexpr float kHintFontSize = 30;
inline constexpr float kHintOutline = 2.5f;
inline constexpr const char* kHintText = "Hold to swing left, release to swing right";
}  // namespace start

// The menu's pieces on the start screen: the scores across the top, the sound and music
// toggles in the top corners (where the run's pause button and timers will be).
namespace menu {
inline constexpr Place kHighScore{kTop, {0, -70}, {600, 64}};
inline constexpr Place kLastScore{kTop, {0, -130}, {600, 52}};
inline constexpr float kHighScoreFontSize = 44;
inline constexpr float kLastScoreFontSize = 34;
inline constexpr float kScoreOutline = 3;
inline constexpr Place kSoundToggle{kTopLeft, {70, -70}, {100, 100}};
inline constexpr Place kMusicToggle{kTopRight, {-70, -70}, {100, 100}};
inline constexpr const char* kSoundOff = "ui/icon_sound_off";
inline constexpr const char* kSoundOn = "ui/icon_sound_on";
inline constexpr const char* kMusicOff = "ui/icon_music_off";
inline constexpr const char* kMusicOn = "ui/icon_music_on";
}  // namespace menu

// Shared by the three panels: a card with a ribbon title over the dimmed run.
namespace panel {
// Grown past the screen on every side, so the backdrop still covers it while the panel
// shrinks in its pop-in and pop-out.
inline constexpr Vec2 kBackdropGrowth{720, 1280};
inline constexpr Vec2 kHeaderSize{480, 120};
inline constexpr float kTitleFontSize = 50;
}  // namespace panel

namespace pausePanel {
inline constexpr Place kCard{kCentre, {0, 40}, {560, 560}};
inline constexpr const char* kTitle = "PAUSED";
inline constexpr Place kResume{kCentre, {0, 50}, {190, 190}};
inline constexpr Place kRestart{kCentre, {-110, -165}, {140, 140}};
inline constexpr Place kHome{kCentre, {110, -165}, {140, 140}};
}  // namespace pausePanel

namespace continuePanel {
inline constexpr Place kCard{kCentre, {0, 70}, {600, 860}};
inline constexpr const char* kTitle = "CONTINUE?";
inline constexpr Place kPortrait{kCentre, {0, 245}, {180, 180}};
inline constexpr Place kTimeBar{kCentre, {0, 110}, {460, 46}};
// A caption over each coin line; "COINS : " and the number come from the run controller.
inline constexpr Place kPriceCaption{kCentre, {0, 50}, {460, 44}};
inline constexpr const char* kPriceCaptionText = "Keep going for";
inline constexpr Place kPriceRow{kCentre, {0, 0}, {360, 64}};
inline constexpr float kPriceFontSize = 40;
inline constexpr Place kContinueButton{kCentre, {0, -125}, {420, 140}};
inline constexpr const char* kContinueText = "CONTINUE";
inline constexpr float kContinueFontSize = 46;
inline constexpr Place kBalanceCaption{kCentre, {0, -240}, {460, 40}};
inline constexpr const char* kBalanceCaptionText = "You have";
inline constexpr Place kBalanceRow{kCentre, {0, -285}, {300, 52}};
inline constexpr float kBalanceFontSize = 32;
// Coin line parts: the icon at the row's left, the text after it.
inline constexpr float kRowIconGap = 12;
inline constexpr const char* kCoinsAtStart = "COINS : 0";
// Under the card, over the backdrop; shown late by the run controller.
inline constexpr Place kNoThanks{kCentre, {0, -450}, {340, 84}};
inline constexpr const char* kNoThanksText = "No thanks";
inline constexpr float kNoThanksFontSize = 38;
}  // namespace continuePanel

namespace gameOverPanel {
inline constexpr Place kCard{kCentre, {0, 40}, {580, 620}};
inline constexpr const char* kTitle = "GAME OVER";
inline constexpr Place kScore{kCentre, {0, 115}, {520, 84}};
inline constexpr float kScoreFontSize = 56;
inline constexpr Place kHighScore{kCentre, {0, 30}, {520, 60}};
inline constexpr float kHighScoreFontSize = 38;
inline constexpr const char* kScoreAtStart = "Score : 0";
inline constexpr const char* kHighScoreAtStart = "HighScore : 0";
inline constexpr Place kRestart{kCentre, {-115, -150}, {170, 170}};
inline constexpr Place kHome{kCentre, {115, -150}, {170, 170}};
}  // namespace gameOverPanel

}  // namespace fl::app::layout
