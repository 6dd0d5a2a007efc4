#pragma once
// The heads-up display of a run: the score with the pause button (the controller's
// scoreHolder, hidden until a run starts), the magnet and shield timers (hidden while their
// power-up is off) and the countdown digits (hidden until a revival).
namespace fl {
class Button;
class GameObject;
class Scene;
class Text;
class Timer;
}  // namespace fl

namespace fl::app {

struct RunHud {
    GameObject* scoreHolder = nullptr;
    Text* score = nullptr;
    Button* pause = nullptr;
    Timer* magnetTimer = nullptr;
    Timer* shieldTimer = nullptr;
    Text* countdown = nullptr;
};

RunHud BuildRunHud(Scene& scene, GameObject& canvas);

}  // namespace fl::app
