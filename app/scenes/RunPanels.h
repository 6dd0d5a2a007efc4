#pragma once
// The run's panels: the start screen (logo, play button, how to steer) and the three that
// open over a frozen run, each a card over a dimmed backdrop that pops in when shown and
// knows "PanelPopOut": pause (resume, restart, home), the continue offer (time bar, price
// and balance, the character's portrait, continue, a late "No thanks") and game over
// (score, high score, restart, home). All hidden but the start screen.
namespace fl {
class Animator;
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace fl

namespace fl::app {

struct StartPanel {
    GameObject* panel = nullptr;
    Button* play = nullptr;
};

struct PausePanel {
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    Button* resume = nullptr;
    Button* restart = nullptr;
    Button* home = nullptr;
};

struct ContinuePanel {
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    Image* portrait = nullptr;
    Image* timeBar = nullptr;
    Text* price = nullptr;
    Text* balance = nullptr;
    Button* keepGoing = nullptr;
    Button* noThanks = nullptr;
};

struct GameOverPanel {
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    Text* score = nullptr;
    Text* highScore = nullptr;
    Button* restart = nullptr;
    Button* home = nullptr;
};

struct RunPanels {
    StartPanel start;
    PausePanel pause;
    ContinuePanel offer;
    GameOverPanel gameOver;
};

// The start panel goes under the heads-up display, the others over it: build the start
// panel first, then the display, then the rest.
StartPanel BuildStartPanel(Scene& scene, GameObject& canvas);
void BuildRunPanels(Scene& scene, GameObject& canvas, RunPanels& panels);

}  // namespace fl::app
