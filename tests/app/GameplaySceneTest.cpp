// The gameplay scene as the game builds it: every reference the run controller follows is
// set, every button does what it shows, taps on buttons never steer, and the scene runs
// through a whole run without an error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/scenes/Catalog.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/PanelAnimations.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "flow/Timer.h"
#include "menu/MenuController.h"
#include "platform/AssetLocator.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "run/SpriteManager.h"
#include "tests/support/GameFixture.h"

namespace fl::test {
namespace {

constexpr int kSecond = 60;  // headless frames
// From the continue tap to play: the closing (0.6 s), the revival (1 s), the countdown (2 s).
constexpr int kReviveFrames = 222;

// The menu's sound toggles are built with the menu; a stand-in carries the two icons the
// sound script paints, so its complaints about them do not hide the lines of the run.
void BuildWithMenuIcons(Scene& s) {
    app::BuildGameplayScene(s);
    // Added after the scene is built, and with only the two icons filled in; the rest of the menu
    // controller stays as constructed.
    GameObject& menu = s.CreateObject("Menu");
    auto& controller = menu.AddComponent<MenuController>();
    controller.Sound = &s.CreateObject("Sound icon", &menu).AddComponent<Image>();
    controller.Music = &s.CreateObject("Music icon", &menu).AddComponent<Image>();
}

// Drives the real scene with taps and waits counted in frames. The helpers build on each other:
// pause() begins with play(), and offer() and gameOver() set the gems and then call crash(), which
// starts a run if none has begun.
class GameplayScene : public GameFixture {
public:
    GameplayScene() {
        engine.scenes().Register(app::kGameplayScene, BuildWithMenuIcons);
        engine.scenes().LoadScene(app::kGameplayScene);
        engine.scenes().applyPending();
        // The controller is reached through its static instance, so one frame runs here before a
        // test asks for it.
        step();
    }

    GameplayController& controller() { return *GameplayController::instance; }

    // The on-screen rectangle of the visible object with this name.
    std::optional<RectF> onScreen(const std::string& name) {
        // Takes the first active match. RestartButton and HomeButton are tapped from both the
        // pause and the game over panel, so the name alone is not enough and hidden objects have
        // to be passed over.
        for (const UiNode& n : LayoutInterface(scene(), engine.screen()))
            if (n.object->name() == name && n.object->activeInHierarchy()) return n.rect;
        return std::nullopt;
    }

    // A tap at the centre of what is drawn under that name.
    void tap(const std::string& name) {
        auto rect = onScreen(name);
        // Ends only this helper when the button is missing: the failure is recorded, no touch is
        // sent and the test goes on.
        ASSERT_TRUE(rect) << name << " is not on screen";
        // Press and release get a frame each, so a tap costs two frames. Both use the rectangle
        // measured before the press, even if the button moves in between.
        platform.touchDown(rect->center());
        step();
        platform.touchUp(rect->center());
        step();
    }

    void play() { tap("PlayButton"); }
    void pause() {
        play();
        tap("PauseButton");
    }
    // No touch: the character swings to its right limit and meets the right wall.
    void crash() {
        // Taps play only from the start screen, so a test can also call this in the middle of a
        // run.
        if (controller().StartPanel->activeSelf()) play();
        // Stops at the frame of the crash, so the waits in offer() and gameOver() are counted from
        // there.
        for (int i = 0; i < 20 * kSecond && !TheGlobals::playerDead; ++i) step();
        ASSERT_TRUE(TheGlobals::playerDead) << "no crash";
    }
    void offer() {
        GamePreferences::SetGems(50);
        crash();
        // 240 frames, against 210 for the button to be fully grown, which leaves half a second to
        // spare.
        step(4 * kSecond);  // the offer at 1.3 s, "No thanks" grown by 3.5 s
        ASSERT_TRUE(controller().GameContinuePanel->activeSelf());
    }
    void gameOver() {
        // Set before the crash, as offer() does with 50: the gems held decide which panel is
        // expected to follow.
        GamePreferences::SetGems(0);
        crash();
        step(2 * kSecond);
        ASSERT_TRUE(controller().GameOverPanel->activeSelf());
    }

    // Marks the scene now running; a reload replaces it with one without the mark.
    void markScene() { scene().CreateObject(kMark); }
    // Both parts are needed: the mark must be gone, and the new scene's controller must already
    // have registered.
    bool reloaded() { return GameplayController::instance.alive() && !scene().Find(kMark); }
    static constexpr const char* kMark = "scene before the tap";

    float timeScale() const { return engine.time().timeScale; }

    bool inMenu() { return controller().StartPanel->activeSelf() && !controller().scoreHolder->activeSelf(); }
    // Asks for a time scale of exactly 1, so a frozen or slowed run does not count.
    bool running() {
        return !controller().StartPanel->activeSelf() && controller().scoreHolder->activeSelf() &&
               TheGlobals::playingMode && engine.time().timeScale == 1;
    }
};

TEST_F(GameplayScene, EveryReferenceTheRunControllerFollowsIsSet) {
    GameplayController& c = controller();
    // Each row is worked out before anything is checked, and the loop below does not stop at a
    // failure, so one run names every missing reference. Rows that look inside a timer or the
    // tutorial text first test that it is alive.
    const std::pair<const char*, bool> fields[] = {
        {"GameOverPanel", c.GameOverPanel.alive()},
        {"GameContinuePanel", c.GameContinuePanel.alive()},
        {"PausePanel", c.PausePanel.alive()},
        {"StartPanel", c.StartPanel.alive()},
        {"snowFallPanel", c.snowFallPanel.alive()},
        {"snowFallPanel2", c.snowFallPanel2.alive()},
        {"_effectTimerMegnet", c._effectTimerMegnet.alive()},
        {"_effectTimerShield", c._effectTimerShield.alive()},
        {"scoreHolder", c.scoreHolder.alive()},
        {"FlareParticle", c.FlareParticle.alive()},
        {"PlayScoreText", c.PlayScoreText.alive()},
        {"GameoverScoreText", c.GameoverScoreText.alive()},
        {"HighScoreText", c.HighScoreText.alive()},
        {"TutorialMsg1", c.TutorialMsg1.alive()},
        {"_countDownTimerText", c._countDownTimerText.alive()},
        {"NoThanksButton", c.NoThanksButton.alive()},
        {"continueTimer", c.continueTimer.alive()},
        {"requiredCoin", c.requiredCoin.alive()},
        {"totalCoin", c.totalCoin.alive()},
        {"_playerInPanel", c._playerInPanel.alive()},
        {"PausePanelAnimator", c.PausePanelAnimator.alive()},
        {"GameoverPanelAnimator", c.GameoverPanelAnimator.alive()},
        {"GameContinuePanelAnimator", c.GameContinuePanelAnimator.alive()},
        {"_spawner", c._spawner.alive()},
        {"PlayerreviveEffect", c.PlayerreviveEffect.alive()},
        {"magnet timer's timeText", c._effectTimerMegnet.alive() && c._effectTimerMegnet->timeText.alive()},
        {"shield timer's timeText", c._effectTimerShield.alive() && c._effectTimerShield->timeText.alive()},
        {"tutorial TextMesh", c.TutorialMsg1.alive() && c.TutorialMsg1->gameObject().GetComponent<TextMesh>()},
    };
    for (auto [name, set] : fields) EXPECT_TRUE(set) << name;

    // The count itself has to be right, since the loop below would pass on an empty list.
    ASSERT_EQ(c.Players.size(), size_t(app::kCharacterCount));
    EXPECT_EQ(c._panelPlayerSprites.size(), size_t(app::kCharacterCount)) << "one portrait per character";
    for (auto& player : c.Players) {
        ASSERT_TRUE(player.alive());
        auto* pm = player->GetComponent<PlayerManager>();
        ASSERT_NE(pm, nullptr) << player->name();
        const std::pair<const char*, bool> effects[] = {
            {"GemCollectionEffect", pm->GemCollectionEffect.alive()},
            {"megnetCollectionEffect", pm->megnetCollectionEffect.alive()},
            {"shieldCollectionEffect", pm->shieldCollectionEffect.alive()},
            {"PlayerHitEffect", pm->PlayerHitEffect.alive()},
            {"PlayerShieldHitEffect", pm->PlayerShieldHitEffect.alive()},
        };
        for (auto [name, set] : effects) EXPECT_TRUE(set) << player->name() << "." << name;
    }

    auto* sounds = scene().FindFirst<SoundManager>();
    ASSERT_NE(sounds, nullptr);
    // The sound script's sources are picked by index, as with kClick further down, so a short list
    // would break the lookup rather than just lose a sound.
    ASSERT_GE(sounds->allAudio.size(), 8u);
    for (auto& source : sounds->allAudio) {
        ASSERT_TRUE(source.alive());
        EXPECT_TRUE(source->clip) << source->gameObject().name();
        // Effects play once and the music repeats; a looping flag on an effect would keep it
        // sounding after its event.
        EXPECT_FALSE(source->loop) << source->gameObject().name();
    }
    ASSERT_TRUE(sounds->bgMusic.alive());
    EXPECT_TRUE(sounds->bgMusic->loop);
    EXPECT_EQ(sounds->bgMusic->playCount(), 1) << "the music starts with the scene";
}

TEST_F(GameplayScene, TheMenuShowsOnlyThePreRunScreen) {
    GameplayController& c = controller();
    const std::pair<const char*, ObjectHandle> shown[] = {
        {"StartPanel", c.StartPanel}, {"snowFallPanel", c.snowFallPanel}, {"snowFallPanel2", c.snowFallPanel2},
        {"FlareParticle", c.FlareParticle}};
    for (auto& [name, o] : shown) EXPECT_TRUE(o->activeInHierarchy()) << name;
    const std::pair<const char*, ObjectHandle> hidden[] = {
        {"GameOverPanel", c.GameOverPanel},
        {"GameContinuePanel", c.GameContinuePanel},
        {"PausePanel", c.PausePanel},
        {"scoreHolder", c.scoreHolder},
        {"magnet timer", &c._effectTimerMegnet->gameObject()},
        {"shield timer", &c._effectTimerShield->gameObject()},
        {"countdown", &c._countDownTimerText->gameObject()},
        {"PlayerreviveEffect", c.PlayerreviveEffect},
    };
    for (auto& [name, o] : hidden) EXPECT_FALSE(o->activeInHierarchy()) << name;
    for (ParticleSystem* burst : scene().FindAll<ParticleSystem>(true)) {
        // One-shot bursts must start switched off. Looping systems are left out of this check.
        if (!burst->loop) {
            EXPECT_FALSE(burst->gameObject().activeSelf()) << burst->gameObject().name();
        }
    }
    EXPECT_EQ(c.PlayScoreText->fontSize, 75) << "the score pulse starts and ends at 75";
}

TEST_F(GameplayScene, PanelsCloseWithinTheControllersWaitWhileTheGameIsFrozen) {
    GameplayController& c = controller();
    for (Animator* a : {c.PausePanelAnimator.getOrNull(), c.GameoverPanelAnimator.getOrNull(),
                        c.GameContinuePanelAnimator.getOrNull()}) {
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(a->gameObject().name());
        ASSERT_TRUE(a->hasState(app::kPanelPopOut));
        a->gameObject().SetActive(true);
        // With the scale at 0 an animation driven by game time would stand still, so finishing
        // here shows that the panel closes on unscaled time.
        engine.time().timeScale = 0;
        a->Play(app::kPanelPopOut);
        // 0.6 s at 60 frames a second is 36 steps.
        step(static_cast<int>(0.6f * kSecond));
        EXPECT_FALSE(a->isPlaying()) << "still closing after 0.6 s of frozen time";
        // Hidden again so that the next panel is tried on its own.
        a->gameObject().SetActive(false);
    }
}

TEST_F(GameplayScene, EveryPictureTheSceneNamesIsAnAsset) {
    // A set, because many objects share a picture and each file needs only one look.
    std::set<std::string> names;
    for (GameObject* o : scene().objects()) {
        if (auto* img = o->GetComponent<Image>()) names.insert(img->sprite);
        if (auto* sprite = o->GetComponent<SpriteRenderer>()) names.insert(sprite->sprite);
        if (auto* p = o->GetComponent<ParticleSystem>()) names.insert(p->sprite);
        if (auto* themed = o->GetComponent<SpriteManager>())
            names.insert(themed->_spriteThemes.begin(), themed->_spriteThemes.end());
    }
    // Portraits and sound icons are held in lists on the scripts, so looking at the components
    // alone could miss the ones not on show yet.
    for (const std::string& portrait : controller()._panelPlayerSprites) names.insert(portrait);
    auto* sounds = scene().FindFirst<SoundManager>();
    for (const auto& icon : sounds->SoundSprite) names.insert(icon);
    for (const auto& icon : sounds->MusicSprite) names.insert(icon);
    names.erase("");  // a plain rectangle, or a sprite its script picks when shown
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(AssetLocator::PathOf(name))) << name;
}

TEST_F(GameplayScene, HoldingAButtonNeverSteers) {
    // Holds for ten frames and asks after each one, so a touch that leaked through to the steering
    // for a single frame would be caught too.
    auto holdOn = [&](const char* name) {
        auto rect = onScreen(name);
        ASSERT_TRUE(rect) << name;
        platform.touchDown(rect->center());
        for (int i = 0; i < 10; ++i) {
            step();
            EXPECT_FALSE(engine.input().touchHeld()) << name;
        }
        platform.touchUp(rect->center());
        step();
    };
    holdOn("PlayButton");
    // The release inside the lambda completes the tap, so the hold must also have started the run.
    ASSERT_TRUE(running());
    step(kSecond);
    holdOn("PauseButton");
    // The input has already been checked while holding; this looks at the character's own record
    // of a held touch.
    EXPECT_FALSE(TheGlobals::player->GetComponent<PlayerManager>()->detectingHold);
    EXPECT_TRUE(controller().PausePanel->activeSelf());
}

TEST_F(GameplayScene, ThePauseButtonWaitsForTheCountdown) {
    offer();
    tap("ContinueButton");
    // 120 frames fall inside the countdown: the closing and the revival take 1.6 s, and the
    // countdown then lasts until 3.6 s.
    step(2 * kSecond);  // revived, counting down, the score shown
    ASSERT_TRUE(controller()._countDownTimerText->gameObject().activeInHierarchy());
    tap("PauseButton");
    EXPECT_FALSE(controller().PausePanel->activeSelf());
    // The remaining 102 frames of the 222. The whole wait is 3.6 s, or 216 frames, with six to
    // spare.
    step(kReviveFrames - 2 * kSecond);
    EXPECT_TRUE(running()) << "the countdown ended into play, not under a pause panel";
}

TEST_F(GameplayScene, APanelTakesOnlyItsFirstAnswer) {
    pause();
    markScene();
    tap("ResumeButton");
    // Resuming takes up to 0.6 s to close the panel and the first tap used two frames, so this
    // button is still on screen and can be hit.
    tap("RestartButton");
    // Long enough for the closing to end and for a wrongly accepted restart to show itself.
    step(kSecond);
    EXPECT_FALSE(reloaded()) << "the restart tapped while resuming was ignored";
    EXPECT_TRUE(running());

    tap("PauseButton");
    // The first answer must not lock the panel for good: the block has to lift when it opens
    // again.
    tap("ResumeButton");
    step(kSecond);
    EXPECT_TRUE(running()) << "a reopened panel answers again";

    offer();
    tap("ContinueButton");
    tap("ContinueButton");
    // offer() sets 50 gems and a continue costs 10, so a second payment would leave 30.
    EXPECT_EQ(GamePreferences::Gems(), 40) << "one continue paid once";
}

TEST_F(GameplayScene, AWholeRunLogsNoErrors) {
    GamePreferences::SetGems(50);
    pause();
    tap("ResumeButton");
    step(kSecond);
    // A run is already going, so this crashes it without tapping play, and it sets the gems back
    // to 50.
    offer();
    tap("ContinueButton");
    step(kReviveFrames);
    // Written out instead of calling offer(), so the second offer is met with the 40 gems left
    // after paying, not with a fresh 50.
    for (int i = 0; i < 20 * kSecond && !TheGlobals::playerDead; ++i) step();
    step(4 * kSecond);
    // Fails if the second crash brought no offer, since tap() needs the button on screen.
    tap("NoThanksButton");
    step(kSecond);
    tap("HomeButton");
    step(kSecond);
    ASSERT_TRUE(inMenu());
    // The streamed message is only evaluated when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// One row of the button table: bring the scene to a state, tap, wait, then ask whether the
// expected result is there. The functions take the fixture so that they can use its helpers.
struct ButtonCase {
    const char* what;
    std::function<void(GameplayScene&)> before;
    const char* button;
    int wait;  // frames after the tap
    std::function<bool(GameplayScene&)> done;
};
// GoogleTest finds this by its argument type and prints the sentence instead of the raw bytes of
// the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }

class GameplayButtons : public GameplayScene, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GameplayButtons, TappingTheButtonDoesWhatItShows) {
    const ButtonCase& c = GetParam();
    c.before(*this);
    // Placed after the preparation and right before the tap, so that a missing mark can only come
    // from what the tap set off.
    markScene();
    // Looked up before the tap and compared before the long wait, because a reload during that
    // wait replaces the scene this source belongs to.
    AudioSource& click = *scene().FindFirst<SoundManager>()->allAudio[SoundManager::kClick];
    int clicks = click.playCount();
    tap(c.button);
    EXPECT_EQ(click.playCount(), clicks + 1) << "a tap clicks";
    step(c.wait);
    EXPECT_TRUE(c.done(*this));
}

// The wait follows from what the button sets off: one frame where the effect is immediate, a
// second where a panel has to close first, and kReviveFrames for the way back into play.
INSTANTIATE_TEST_SUITE_P(
    Scene, GameplayButtons,
    ::testing::Values(
        ButtonCase{"play starts the run", [](GameplayScene&) {}, "PlayButton", 1,
                   [](GameplayScene& t) { return t.running(); }},
        ButtonCase{"pause freezes the run under the pause panel", [](GameplayScene& t) { t.play(); }, "PauseButton",
                   1,
                   [](GameplayScene& t) {
                       // running() cannot stand in here, as it is false for any frozen clock; the
                       // panel has to be open as well.
                       return t.controller().PausePanel->activeSelf() && t.timeScale() == 0;
                   }},
        ButtonCase{"resume closes the panel and goes on", [](GameplayScene& t) { t.pause(); }, "ResumeButton",
                   kSecond,
                   [](GameplayScene& t) { return !t.controller().PausePanel->activeSelf() && t.running(); }},
        ButtonCase{"restart on the pause panel starts a new run",
                   [](GameplayScene& t) { t.pause(); },
                   "RestartButton", kSecond,
                   [](GameplayScene& t) { return t.reloaded() && t.running(); }},
        ButtonCase{"home on the pause panel goes back to the menu",
                   [](GameplayScene& t) { t.pause(); },
                   "HomeButton", kSecond, [](GameplayScene& t) { return t.reloaded() && t.inMenu(); }},
        // Play goes on 3.6 s after the answer: the closing, the revival, the countdown.
        ButtonCase{"continue pays for the revival", [](GameplayScene& t) { t.offer(); }, "ContinueButton",
                   kReviveFrames,
                   [](GameplayScene& t) { return GamePreferences::Gems() == 40 && t.running(); }},
        ButtonCase{"no thanks leads to game over", [](GameplayScene& t) { t.offer(); }, "NoThanksButton", kSecond,
                   [](GameplayScene& t) {
                       // The offer must have made way for the other panel, and the untouched 50
                       // gems show that declining costs nothing.
                       return t.controller().GameOverPanel->activeSelf() &&
                              !t.controller().GameContinuePanel->activeSelf() && GamePreferences::Gems() == 50;
                   }},
        ButtonCase{"restart after game over starts a new run",
                   [](GameplayScene& t) { t.gameOver(); },
                   "RestartButton", kSecond,
                   [](GameplayScene& t) { return t.reloaded() && t.running(); }},
        ButtonCase{"home after game over goes back to the menu",
                   [](GameplayScene& t) { t.gameOver(); },
                   "HomeButton", kSecond, [](GameplayScene& t) { return t.reloaded() && t.inMenu(); }}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "play starts the run"
        // becomes "play_starts_the_run". Two sentences that differ only in punctuation would
        // collide, and names within the suite must be unique.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace fl::test
