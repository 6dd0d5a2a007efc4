#pragma once
// The run controller of the gameplay scene, which holds the menu and the run together. It
// owns the run's panels and heads-up display and the life of a run: set-up of the chosen
// character, start, pause and resume, the crash with its continue offer, revival and
// countdown, game over, restart and home, the score and the power-up timers. Every other
// script reaches it through `instance`.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Script.h"

namespace fl {

class Animator;
class Image;
class ObstacleSpawner;
class PositionConstraint;
class Text;
class TextMesh;
class Timer;

class GameplayController : public Script {
public:
    static inline Handle<GameplayController> instance;

    // Set on the scene object.
    ObjectHandle GameOverPanel;
    ObjectHandle GameContinuePanel;
    ObjectHandle PausePanel;
    ObjectHandle StartPanel;
    ObjectHandle snowFallPanel, snowFallPanel2;
    std::vector<ObjectHandle> Players;
    Handle<Timer> _effectTimerMegnet, _effectTimerShield;
    ObjectHandle scoreHolder;
    ObjectHandle FlareParticle;
    Handle<Text> PlayScoreText;
    Handle<Text> GameoverScoreText, HighScoreText;
    Handle<PositionConstraint> TutorialMsg1;
    Handle<Text> _countDownTimerText;
    ObjectHandle NoThanksButton;
    Handle<Image> continueTimer;
    Handle<Text> requiredCoin, totalCoin;
    Handle<Image> _playerInPanel;
    std::vector<std::string> _panelPlayerSprites;
    Handle<Animator> PausePanelAnimator, GameoverPanelAnimator, GameContinuePanelAnimator;
    int32_t scoreFactor = 1;
    int32_t playScore = 0;

    // The trail, oldest first: index 0 follows the character most closely. At most 13.
    std::vector<ObjectHandle> segments;
    static constexpr size_t kMaxSegments = 13;

    Handle<ObstacleSpawner> _spawner;
    ObjectHandle PlayerreviveEffect;

    // Not set on the scene object: every scene load starts from these.
    ObjectHandle constraintSource;
    Handle<TextMesh> tutorialText;
    Color tutorialTextColor{1, 1, 1, 1};
    bool TutorialShown = false;
    int32_t timerAmount = 3;
    int32_t requiredCoinToContinue = 10;
    RoutineHandle _gameContinue;

    // Engine steps.
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Registration and the trail list.
    void MakeSingleton();
    // Keeps the first 13 pieces; any beyond are destroyed and dropped.
    void ManageSegments();

    // Set-up, start, pause and resume.
    void InitializeGameplay();
    void SetUpPlayer();
    void StartGame();
    void PauseGame();
    void OnClickResume();
    void ResumeGame();
    void OnBackClick();
    void PlayClickAudio(int audioIndex);
    void ResetGlobals();
    Routine StartCountDown(float waitTime);
    Routine DisableTutorial();
    Routine FadeoutTutorialMessage();

    // Crash, continue and game over.
    void GameOver();
    void SaveThePlayer();
    void NoThanks();
    void OnClickRestart_Gameover();
    void OnClickHome_Gameover();
    void OnClickRestart_Pause();
    void OnClickHome_Pause();
    void RestartGame(Animator& panelToClose);
    void ExitGame(Animator& panelToClose);
    Routine OpenThePanel();
    Routine GameContinueTimer();
    Routine ActivateNoThanks();
    Routine GameIsOver();

    // Score and power-up timers.
    void DisplayScore();
    Routine ScaleOutScore();
    Routine ScaleInScore();
    void TurnOnMegneticEffect();
    void TurnOnShieldEffect(float shieldTimer);
    void TurnOffMegnaticEffect();
    void TurnOffShieldEffect();

private:
    static constexpr const char* kPanelPopOut = "PanelPopOut";

    // A scene reference the controller needs. When it is missing the error names the field
    // and only that one step is skipped, so an absent panel never strands a transition
    // half-way (time scale 0 and no way out).
    template <class T>
    static T* Ref(const Handle<T>& h, const char* field) {
        if (T* target = h.getOrNull()) return target;
        ReportMissing(field, h.assigned());
        return nullptr;
    }
    static void ReportMissing(const char* field, bool wasSet);
    // A panel counts as shown while its own object is active; an unset one is not shown.
    static bool Shown(const ObjectHandle& panel);
    static void Show(const ObjectHandle& object, bool active, const char* field);
    static void Write(const Handle<Text>& text, const std::string& value, const char* field);
    static void PopOut(const Handle<Animator>& panel, const char* field);

    // The two steps of the revival after a paid continue.
    void ReviveOnTheSpot();
    void ShowRevived();
    // Restart (true) or home (false): close the panel, then reload the scene.
    void Leave(Animator* panelToClose, bool restart);

    // The step of the score pulse now waiting, so that a new piece takes the pulse over.
    RoutineHandle _scorePulse;
    // True from the opening of a continue offer to its first answer (or its time-out), so
    // an offer is paid for or declined once however fast its buttons are tapped.
    bool _offerAwaitingAnswer = false;
};

}  // namespace fl
