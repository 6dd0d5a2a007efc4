/*
 * Builds the start screen and the three panels that open over a frozen run, and hands back
 * pointers to the pieces the run has to drive. The three share one base: a stretched root holding
 * a backdrop and a card, with the animator and the tap guard on the root. Each panel's builder
 * then adds its own contents to the card and registers its buttons with the guard. The start
 * screen has neither card nor guard and stays active.
 */
#include "app/scenes/RunPanels.h"

#include <string>

#include "app/scenes/Catalog.h"
#include "app/scenes/PanelAnimations.h"
#include "app/scenes/PanelTapGuard.h"
#include "app/scenes/RunHudLayout.h"
#include "app/scenes/RunHudWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fl::app {

namespace {
using namespace layout;

// The play button breathes so the eye finds it.
constexpr float kPlayBreath = 0.05f;
constexpr float kPlayBreathSeconds = 1.6f;

// What the shared base hands to each panel's builder: the root is what gets shown and hidden, the
// card is the parent for contents, and the guard must be told of each button.
struct Card {
    GameObject* root;
    GameObject* card;
    Animator* animator;
    PanelTapGuard* guard;
};

// A hidden panel: the dimmed backdrop, the card with its ribbon title, the pop animations.
Card buildCard(Scene& scene, GameObject& canvas, const std::string& name, const Place& place, const char* title) {
    GameObject& root = Fill(scene, name, canvas);
    GameObject& backdrop = Fill(scene, name + " backdrop", root);
    // Added to the stretched size: on a 720 × 1280 canvas the backdrop becomes 1440 × 2560, so it
    // still covers the screen with the root scaled down to half.
    backdrop.GetComponent<RectTransform>()->sizeDelta = panel::kBackdropGrowth;
    backdrop.AddComponent<Image>().color = palette::kBackdrop;

    GameObject& card = Element(scene, name + " card", root, place);
    card.AddComponent<Image>(sprite::kPanel);
    // Centred on the card's top edge, so half of the ribbon's 120 stands above the card.
    GameObject& ribbon = Element(scene, name + " title", card, {kTop, {0, 0}, panel::kHeaderSize});
    ribbon.AddComponent<Image>(sprite::kHeader);
    Caption(scene, ribbon, title, {panel::kTitleFontSize, palette::kOnRibbon, true});

    // The guard sits on the root because that is the object switched on to show the panel, and its
    // OnEnable has to run at each showing.
    Card c{&root, &card, &AddPanelAnimator(root), &root.AddComponent<PanelTapGuard>()};
    root.SetActive(false);
    return c;
}

// Use this for every button on a card: one added without the guard would neither lock the others
// nor be locked by them.
Button& guardedButton(Scene& scene, const Card& c, const std::string& name, const char* sprite, const Place& place) {
    Button& b = PictureButton(scene, name, *c.card, sprite, place);
    c.guard->Guard(b);
    return b;
}

// "COINS : n" after a coin, left-aligned in its row.
Text& coinLine(Scene& scene, const std::string& name, GameObject& parent, const Place& place, float fontSize,
               Color color) {
    GameObject& row = Element(scene, name, parent, place);
    // The coin is a square as high as the row, and the text gets what is left after the gap. For
    // the 360 × 64 price row that is 360 - 64 - 12 = 284, anchored at the right edge, so it runs
    // from 76 to 360.
    float icon = place.size.y;
    Picture(scene, name + " coin", row, sprite::kCoin, {{0, 0.5f}, {icon / 2, 0}, {icon, icon}}).raycastTarget = false;
    float textWidth = place.size.x - icon - continuePanel::kRowIconGap;
    return Label(scene, name + " text", row, continuePanel::kCoinsAtStart,
                 {fontSize, color, true, TextAnchor::MiddleLeft},
                 {{1, 0.5f}, {-textWidth / 2, 0}, {textWidth, place.size.y}});
}

void buildPause(Scene& scene, GameObject& canvas, PausePanel& p) {
    using namespace pausePanel;
    Card c = buildCard(scene, canvas, "PausePanel", kCard, kTitle);
    p.panel = c.root;
    p.animator = c.animator;
    p.resume = &guardedButton(scene, c, "ResumeButton", sprite::kResume, kResume);
    p.restart = &guardedButton(scene, c, "RestartButton", sprite::kRestart, kRestart);
    p.home = &guardedButton(scene, c, "HomeButton", sprite::kHome, kHome);
}

void buildOffer(Scene& scene, GameObject& canvas, ContinuePanel& p) {
    using namespace continuePanel;
    Card c = buildCard(scene, canvas, "ContinuePanel", kCard, kTitle);
    p.panel = c.root;
    p.animator = c.animator;
    // Starts with the first character's portrait; the returned Image lets it be changed later.
    p.portrait = &Picture(scene, "Portrait", *c.card, kCharacters[0].portrait, kPortrait);

    GameObject& bar = Element(scene, "TimeBar", *c.card, kTimeBar);
    bar.AddComponent<Image>(sprite::kBarFrame);
    p.timeBar = &Fill(scene, "TimeBar fill", bar).AddComponent<Image>(sprite::kBarFill);
    // Lets the bar shorten by its fill amount while its rectangle keeps matching the frame.
    p.timeBar->fillMethod = FillMethod::Horizontal;

    // Takes the balance's font size so that both captions match.
    Label(scene, "Price caption", *c.card, kPriceCaptionText, {kBalanceFontSize, palette::kInkSoft}, kPriceCaption);
    p.price = &coinLine(scene, "Price", *c.card, kPriceRow, kPriceFontSize, palette::kInk);
    p.keepGoing = &guardedButton(scene, c, "ContinueButton", sprite::kPill, kContinueButton);
    Caption(scene, p.keepGoing->gameObject(), kContinueText, {kContinueFontSize, palette::kOnRibbon, true});
    Label(scene, "Balance caption", *c.card, kBalanceCaptionText, {kBalanceFontSize, palette::kInkSoft},
          kBalanceCaption);
    p.balance = &coinLine(scene, "Balance", *c.card, kBalanceRow, kBalanceFontSize, palette::kInk);

    // Under the card, where a thumb resting on "continue" will not find it by accident.
    GameObject& no = Element(scene, "NoThanksButton", *c.root, kNoThanks);
    // Made by hand because guardedButton would put it on the card and give it art. The card's
    // bottom edge is at 70 - 430 = -360 and this button's top at -450 + 42 = -408, a gap of 48.
    p.noThanks = &no.AddComponent<Button>();
    Caption(scene, no, kNoThanksText, {kNoThanksFontSize, palette::kOnBackdrop, true});
    c.guard->Guard(*p.noThanks);
    // Has its own switch besides the panel's: showing the panel does not bring it up, it must be
    // activated separately.
    no.SetActive(false);
}

void buildGameOver(Scene& scene, GameObject& canvas, GameOverPanel& p) {
    using namespace gameOverPanel;
    Card c = buildCard(scene, canvas, "GameOverPanel", kCard, kTitle);
    p.panel = c.root;
    p.animator = c.animator;
    p.score = &Label(scene, "GameoverScore", *c.card, kScoreAtStart, {kScoreFontSize, palette::kInk, true}, kScore);
    p.highScore = &Label(scene, "HighScore", *c.card, kHighScoreAtStart, {kHighScoreFontSize, palette::kInkSoft, true},
                         kHighScore);
    // The pause panel has buttons with these same names, so reach them through the struct's
    // pointers, not by name.
    p.restart = &guardedButton(scene, c, "RestartButton", sprite::kRestart, kRestart);
    p.home = &guardedButton(scene, c, "HomeButton", sprite::kHome, kHome);
}

}  // namespace

StartPanel BuildStartPanel(Scene& scene, GameObject& canvas) {
    using namespace start;
    StartPanel p;
    GameObject& root = Fill(scene, "StartPanel", canvas);
    // The logo is only decoration, so it must not catch taps.
    Picture(scene, "Logo", root, sprite::kLogo, kLogo).raycastTarget = false;
    p.play = &PictureButton(scene, "PlayButton", root, sprite::kPlay, kPlayButton);
    AddBreathing(p.play->gameObject(), kPlayBreath, kPlayBreathSeconds);
    Label(scene, "Hint", root, kHintText, OnSlope(kHintFontSize, kHintOutline), kHint);
    AddPanelAnimator(root);
    p.panel = &root;
    return p;
}

// Leaves panels.start untouched; that part comes from BuildStartPanel.
void BuildRunPanels(Scene& scene, GameObject& canvas, RunPanels& panels) {
    buildPause(scene, canvas, panels.pause);
    buildOffer(scene, canvas, panels.offer);
    buildGameOver(scene, canvas, panels.gameOver);
}

}  // namespace fl::app
