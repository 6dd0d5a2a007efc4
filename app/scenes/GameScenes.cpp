#include "app/scenes/GameScenes.h"

#include <functional>

#include "app/scenes/Catalog.h"
#include "app/scenes/MenuScreen.h"
#include "app/scenes/RunEffects.h"
#include "app/scenes/RunHud.h"
#include "app/scenes/RunHudLayout.h"
#include "app/scenes/RunPanels.h"
#include "app/scenes/RunSounds.h"
#include "app/scenes/RunWorld.h"
#include "app/scenes/TutorialMessage.h"
#include "audio/SoundManager.h"
#include "core/TheGlobals.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameplayController.h"
#include "flow/Timer.h"
#include "menu/MenuController.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"

namespace fl::app {

namespace {
// Each trail piece is worth one point: the score reads as the number of pieces collected.
constexpr int32_t kPointsPerTrailPiece = 1;

struct RunInterface {
    StartPanel start;
    MenuScreen menu;
    RunHud hud;
    RunPanels panels;
};

RunInterface buildInterface(Scene& s) {
    GameObject& canvas = s.CreateObject("RunCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = layout::kCanvasOrder;
    RunInterface ui;
    // Drawn in this order: the start screen, the display over it, the panels over both.
    ui.start = BuildStartPanel(s, canvas);
    ui.menu = BuildMenuScreen(s, *ui.start.panel);
    ui.hud = BuildRunHud(s, canvas);
    BuildRunPanels(s, canvas, ui.panels);
    return ui;
}

void fillController(GameplayController& c, const RunWorld& world, const RunInterface& ui, const RunEffects& fx,
                    PositionConstraint& tutorial) {
    const RunPanels& p = ui.panels;
    c.GameOverPanel = p.gameOver.panel;
    c.GameContinuePanel = p.offer.panel;
    c.PausePanel = p.pause.panel;
    c.StartPanel = ui.start.panel;
    c.snowFallPanel = fx.snowFall;
    c.snowFallPanel2 = fx.snowFall2;
    for (GameObject* player : world.players) c.Players.emplace_back(player);
    c._effectTimerMegnet = ui.hud.magnetTimer;
    c._effectTimerShield = ui.hud.shieldTimer;
    c.scoreHolder = ui.hud.scoreHolder;
    c.FlareParticle = fx.flare;
    c.PlayScoreText = ui.hud.score;
    c.GameoverScoreText = p.gameOver.score;
    c.HighScoreText = p.gameOver.highScore;
    c.TutorialMsg1 = &tutorial;
    c._countDownTimerText = ui.hud.countdown;
    c.NoThanksButton = &p.offer.noThanks->gameObject();
    c.continueTimer = p.offer.timeBar;
    c.requiredCoin = p.offer.price;
    c.totalCoin = p.offer.balance;
    c._playerInPanel = p.offer.portrait;
    for (const CharacterInfo& info : kCharacters) c._panelPlayerSprites.emplace_back(info.portrait);
    c.PausePanelAnimator = p.pause.animator;
    c.GameoverPanelAnimator = p.gameOver.animator;
    c.GameContinuePanelAnimator = p.offer.animator;
    c.scoreFactor = kPointsPerTrailPiece;
    c._spawner = world.spawner;
    c.PlayerreviveEffect = fx.revive;
}

// Every character shows the same effects.
void giveEffects(const RunWorld& world, const RunEffects& fx) {
    for (GameObject* player : world.players) {
        auto* pm = player->GetComponent<PlayerManager>();
        pm->GemCollectionEffect = fx.gemCollected;
        pm->megnetCollectionEffect = fx.magnetCollected;
        pm->shieldCollectionEffect = fx.shieldCollected;
        pm->PlayerHitEffect = fx.playerHit;
        pm->PlayerShieldHitEffect = fx.shieldHit;
    }
}

// Every button clicks, then asks the controller of this scene; a tap that arrives after
// the scene is gone finds the handle dead and is logged, never followed.
void bindButtons(GameplayController& controller, const RunInterface& ui) {
    Handle<GameplayController> c(controller);
    auto bind = [c](Button* button, std::function<void(GameplayController&)> action) {
        button->onClick.AddListener([c, action] {
            c->PlayClickAudio(SoundManager::kClick);
            action(*c);
        });
    };
    const RunPanels& p = ui.panels;
    bind(ui.start.play, [](GameplayController& g) { g.StartGame(); });
    // Like the back key: no pause while the character is down or the countdown runs, when
    // resuming would let the run go on under the panel.
    bind(ui.hud.pause, [](GameplayController& g) {
        if (TheGlobals::playingMode && !TheGlobals::playerDead) g.PauseGame();
    });
    bind(p.pause.resume, [](GameplayController& g) { g.OnClickResume(); });
    bind(p.pause.restart, [](GameplayController& g) { g.OnClickRestart_Pause(); });
    bind(p.pause.home, [](GameplayController& g) { g.OnClickHome_Pause(); });
    bind(p.offer.keepGoing, [](GameplayController& g) { g.SaveThePlayer(); });
    bind(p.offer.noThanks, [](GameplayController& g) { g.NoThanks(); });
    bind(p.gameOver.restart, [](GameplayController& g) { g.OnClickRestart_Gameover(); });
    bind(p.gameOver.home, [](GameplayController& g) { g.OnClickHome_Gameover(); });
}

// The menu comes first, so its creation (time scale, first-run set-up of the saves) and its
// enable (no run live) happen before anything else of the scene.
MenuController& buildMenu(Scene& s) {
    auto& menu = s.CreateObject("MenuController").AddComponent<MenuController>();
    menu.characterCount = kCharacterCount;
    menu.themeCount = kThemeCount;
    return menu;
}

void fillMenu(MenuController& menu, const MenuScreen& screen) {
    menu.Sound = screen.soundIcon;
    menu.Music = screen.musicIcon;
    menu.LastScoreText = screen.lastScore;
    menu.HighScoreText = screen.highScore;
    Handle<MenuController> m(menu);
    screen.soundToggle->onClick.AddListener([m] {
        m->PlayClickAudio(SoundManager::kClick);
        m->ChangeSoundPref();
    });
    screen.musicToggle->onClick.AddListener([m] {
        m->PlayClickAudio(SoundManager::kClick);
        m->ChangeMusicPref();
    });
}

}  // namespace

void BuildGameplayScene(Scene& s) {
    MenuController& menu = buildMenu(s);
    RunWorld world = BuildRunWorld(s);
    TheGlobals::_spawner = world.spawner;
    RunEffects fx = BuildRunEffects(s, *world.camera);
    giveEffects(world, fx);
    PositionConstraint& tutorial = BuildTutorialMessage(s);
    BuildRunSounds(s);
    RunInterface ui = buildInterface(s);

    auto& controller = s.CreateObject("GameplayController").AddComponent<GameplayController>();
    fillController(controller, world, ui, fx, tutorial);
    bindButtons(controller, ui);
    fillMenu(menu, ui.menu);
}

void RegisterScenes(Engine& engine) {
    engine.scenes().Register(kGameplayScene, BuildGameplayScene);
}

}  // namespace fl::app
