#pragma once
// The menu's part of the start screen: last and best scores and the sound and music toggles.
// It lives inside the start panel, so it leaves with it when a run starts.
namespace fl {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace fl

namespace fl::app {

struct MenuScreen {
    Text* lastScore = nullptr;
    Text* highScore = nullptr;
    Button* soundToggle = nullptr;
    Button* musicToggle = nullptr;
    Image* soundIcon = nullptr;
    Image* musicIcon = nullptr;
};

MenuScreen BuildMenuScreen(Scene& scene, GameObject& startPanel);

}  // namespace fl::app
