#pragma once
// A small gameplay scene for the run controller: every panel as a plain object, the texts
// and images it writes, the three panel animators with a real-time "PanelPopOut", two
// characters (each with a shield as first child), the camera follow, the tutorial message,
// the two power-up timers, a sound script, a spawner with one placed obstacle, and a
// stand-in for the menu's when-enabled step. The scene can be reloaded: every pointer below
// always refers to the scene built last.
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Camera.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameplayController.h"
#include "flow/Timer.h"
#include "run/CameraMove.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "tests/support/GameFixture.h"

namespace fl::test {

// What the menu does when it is enabled at a scene load, which the controller relies on.
class MenuStandIn : public Script {
public:
    void OnEnable() override {
        mutableTime().timeScale = 1;
        TheGlobals::playingMode = false;
    }
};

// Frames of the fixture's 60 fps clock in `seconds`.
constexpr int Frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

class RunFixture : public GameFixture {
protected:
    GameplayController* controller = nullptr;
    GameObject *startPanel = nullptr, *snowFall = nullptr, *snowFall2 = nullptr, *flare = nullptr;
    GameObject *hud = nullptr, *pausePanel = nullptr, *continuePanel = nullptr, *gameOverPanel = nullptr;
    GameObject *noThanks = nullptr, *reviveEffect = nullptr, *tutorial = nullptr;
    Animator *pauseAnimator = nullptr, *continueAnimator = nullptr, *gameOverAnimator = nullptr;
    Text *score = nullptr, *gameOverScore = nullptr, *highScore = nullptr;
    Text *price = nullptr, *balance = nullptr, *countdown = nullptr;
    Text *magnetText = nullptr, *shieldText = nullptr;
    Image *timeBar = nullptr, *picture = nullptr;
    Timer *magnetTimer = nullptr, *shieldTimer = nullptr;
    std::vector<GameObject*> players;
    CameraMove* follow = nullptr;
    PositionConstraint* tutorialConstraint = nullptr;
    TextMesh* tutorialText = nullptr;
    AudioSource* music = nullptr;
    std::vector<AudioSource*> effects;
    ObstacleSpawner* spawner = nullptr;
    GameObject* obstacle = nullptr;
    int builds = 0;

    void SetUp() override {
        load([this](Scene& s) { Build(s); }, "Run");
    }

    void stepSeconds(double seconds) { step(Frames(seconds)); }

    GameObject& player() { return *players.at(static_cast<size_t>(GamePreferences::PlayerIndex())); }
    GameObject& shieldOf(GameObject& character) { return character.child(0); }

    // What the character's contact handler does on a hit without a shield.
    void crash(GameObject* hit = nullptr, const std::string& wall = "") {
        TheGlobals::playerDead = true;
        controller->GameOver();
        player().SetActive(false);
        TheGlobals::playerObject = &player();
        if (!wall.empty()) TheGlobals::collidedEdgeName = wall;
        if (hit) TheGlobals::collidedObstacle = hit;
    }

    // A run with a crash whose offer is open (the balance must exceed the price).
    void openOffer(int gems = 11) {
        GamePreferences::SetGems(gems);
        if (!TheGlobals::playingMode) {
            controller->StartGame();
            step();
        }
        crash(obstacle);
        // Stops on the very frame the panel opens, so later timings count from it.
        for (int i = 0; i < Frames(1.5) && !continuePanel->activeSelf(); ++i) step();
        ASSERT_TRUE(continuePanel->activeSelf()) << "the offer did not open";
    }

    // From an answered offer through the revival and the countdown, back in play.
    void playOnAfterContinue() {
        stepSeconds(3.6);
        step(6);
        ASSERT_TRUE(TheGlobals::playingMode) << "play did not resume";
    }

    // Errors that this controller or its timers wrote (the engine's guard names the script).
    std::vector<std::string> flowErrors() const {
        std::vector<std::string> out;
        for (auto& e : errors())
            if (e.find("GameplayController") != std::string::npos || e.find("Timer") != std::string::npos)
                out.push_back(e);
        return out;
    }

private:
    static AnimationState PopOut() {
        AnimationState s;
        s.name = "PanelPopOut";
        s.scale = {{0, {1, 1, 1}}, {0.5f, {0, 0, 0}}};
        s.unscaledTime = true;
        return s;
    }
    static AudioClip Blip() {
        SoundClip c;
        c.name = "blip";
        c.samples.assign(441, 1000);
        return AudioClip(std::move(c));
    }
    static GameObject& Inactive(Scene& s, const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = s.CreateObject(name, parent);
        o.SetActive(false);
        return o;
    }
    template <class T>
    static T& On(Scene& s, const std::string& name, GameObject* parent = nullptr) {
        return s.CreateObject(name, parent).AddComponent<T>();
    }

    void Build(Scene& s) {
        ++builds;
        s.CreateObject("Menu").AddComponent<MenuStandIn>();
        GameObject& controllerObject = s.CreateObject("GameplayController");
        controller = &controllerObject.AddComponent<GameplayController>();
        auto& c = *controller;

        startPanel = &s.CreateObject("StartPanel");
        snowFall = &s.CreateObject("SnowFall");
        snowFall2 = &s.CreateObject("SnowFall2");
        flare = &s.CreateObject("Flare");
        hud = &Inactive(s, "ScoreHolder");
        score = &On<Text>(s, "Score", hud);
        score->text = "0";
        score->fontSize = 75;

        pausePanel = &Inactive(s, "PausePanel");
        pauseAnimator = &pausePanel->AddComponent<Animator>();
        continuePanel = &Inactive(s, "GameContinuePanel");
        continueAnimator = &continuePanel->AddComponent<Animator>();
        noThanks = &s.CreateObject("NoThanks", continuePanel);
        timeBar = &On<Image>(s, "TimeBar", continuePanel);
        price = &On<Text>(s, "Price", continuePanel);
        balance = &On<Text>(s, "Balance", continuePanel);
        picture = &On<Image>(s, "Picture", continuePanel);
        gameOverPanel = &Inactive(s, "GameOverPanel");
        gameOverAnimator = &gameOverPanel->AddComponent<Animator>();
        gameOverScore = &On<Text>(s, "GameOverScore", gameOverPanel);
        highScore = &On<Text>(s, "HighScore", gameOverPanel);
        for (Animator* a : {pauseAnimator, continueAnimator, gameOverAnimator}) a->AddState(PopOut());

        countdown = &Inactive(s, "Countdown").AddComponent<Text>();
        reviveEffect = &Inactive(s, "ReviveEffect");

        magnetTimer = &Inactive(s, "MagnetTimer").AddComponent<Timer>();
        magnetText = &On<Text>(s, "MagnetTime", &magnetTimer->gameObject());
        magnetTimer->timeText = magnetText;
        shieldTimer = &Inactive(s, "ShieldTimer").AddComponent<Timer>();
        shieldText = &On<Text>(s, "ShieldTime", &shieldTimer->gameObject());
        shieldTimer->timeText = shieldText;

        players.clear();
        for (int i = 0; i < 2; ++i) {
            GameObject& p = s.CreateObject("Player" + std::to_string(i));
            p.AddComponent<PlayerManager>();
            Inactive(s, "Shield", &p);
            players.push_back(&p);
        }

        GameObject& camera = s.CreateObject("Camera");
        camera.AddComponent<Camera>();
        follow = &camera.AddComponent<CameraMove>();

        tutorial = &Inactive(s, "TutorialMessage");
        tutorialText = &tutorial->AddComponent<TextMesh>();
        tutorialText->text = "Hold to turn";
        tutorialConstraint = &tutorial->AddComponent<PositionConstraint>();

        GameObject& sound = s.CreateObject("Sound");
        auto& soundManager = sound.AddComponent<SoundManager>();
        music = &On<AudioSource>(s, "Music", &sound);
        music->setVolume(0.5f);
        soundManager.bgMusic = music;
        effects.clear();
        for (int i = 0; i < 8; ++i) {
            effects.push_back(&On<AudioSource>(s, "Effect" + std::to_string(i), &sound));
            effects.back()->clip = Blip();
            soundManager.allAudio.emplace_back(effects.back());
        }

        spawner = &On<ObstacleSpawner>(s, "Spawner");
        spawner->beginSize = 0;
        obstacle = &s.CreateObject("Obstacle");
        obstacle->setPosition({1, 8, -1});
        spawner->ObstaclesUsed.emplace_back(obstacle);

        c.GameOverPanel = gameOverPanel;
        c.GameContinuePanel = continuePanel;
        c.PausePanel = pausePanel;
        c.StartPanel = startPanel;
        c.snowFallPanel = snowFall;
        c.snowFallPanel2 = snowFall2;
        for (auto* p : players) c.Players.emplace_back(p);
        c._effectTimerMegnet = magnetTimer;
        c._effectTimerShield = shieldTimer;
        c.scoreHolder = hud;
        c.FlareParticle = flare;
        c.PlayScoreText = score;
        c.GameoverScoreText = gameOverScore;
        c.HighScoreText = highScore;
        c.TutorialMsg1 = tutorialConstraint;
        c._countDownTimerText = countdown;
        c.NoThanksButton = noThanks;
        c.continueTimer = timeBar;
        c.requiredCoin = price;
        c.totalCoin = balance;
        c._playerInPanel = picture;
        c._panelPlayerSprites = {"portrait0", "portrait1"};
        c.PausePanelAnimator = pauseAnimator;
        c.GameoverPanelAnimator = gameOverAnimator;
        c.GameContinuePanelAnimator = continueAnimator;
        c.scoreFactor = 1;
        c._spawner = spawner;
        c.PlayerreviveEffect = reviveEffect;
    }
};

}  // namespace fl::test
