/*
 * Builds a fixed picture and hands one script pointers to the parts that move. The script is
 * created first, then the world and interface steps fill in its pointers, so both must finish
 * before its first Update or OnRepaint. Motion depends on the clock alone, and the scattered
 * positions come from loop indices through sines and cosines instead of random numbers, so the
 * layout is the same at every build.
 */
#include "app/scenes/ShowcaseScene.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fl::app {

namespace {

constexpr float kHalfWidth = 1280.0f / 720.0f;  // world units, as the game's camera fit
constexpr float kGroundScroll = 0.15f;          // texture cycles per second

// Moves everything that moves, as a function of time so pictures repeat exactly.
class ShowcaseDriver : public Script {
public:
    // Filled in by the two build steps and used without null checks. The script does not own what
    // they point to.
    Camera* camera = nullptr;
    SurfaceRenderer* ground = nullptr;
    GameObject* character = nullptr;
    Text* score = nullptr;
    Image* bar = nullptr;
    Image* dial = nullptr;

    void Update() override {
        float t = static_cast<float>(time().time);
        // Keeps the offset between 0 and 1, so it stays precise however long the scene runs. At t
        // = 10 the texture has moved 1.5 cycles and the offset is 0.5.
        ground->material().setTextureOffset(Material::kMainTex, {0, std::fmod(t * kGroundScroll, 1.0f)});
        // Swings 35 degrees to either side, one full swing in about 3.7 seconds.
        float heading = 35.0f * std::sin(t * 1.7f);
        character->setLocalRotation(heading);
        // The sideways rate is half the heading's, so the character turns through two full swings
        // for each sideways one and the pair repeats about every 7.4 seconds.
        character->setLocalPosition({0.9f * std::sin(t * 0.85f), -1.2f, 0});
        // The absolute value makes the size pulse from 75 up to 105 and back about every 1.6
        // seconds, never below 75.
        score->fontSize = 75 + 30 * std::fabs(std::sin(t * 2.0f));
        // The bar drains in 5 seconds and jumps back to full; at t = 6 it is at 1 - 0.2 = 0.8. The
        // dial does the same in 10 seconds.
        bar->setFillAmount(1 - std::fmod(t * 0.2f, 1.0f));
        dial->setFillAmount(1 - std::fmod(t * 0.1f, 1.0f));
    }
    void OnRepaint() override {
        const Screen& s = screen();
        // Fixes the width and lets the height follow: 720 by 1280 gives 1.778 / 0.5625 = 3.16. The
        // casts keep the ratio fractional, as whole-number division would give 0 on a portrait
        // screen. Working it out at each repaint follows a resized screen.
        camera->orthographicSize = kHalfWidth / (static_cast<float>(s.width) / static_cast<float>(s.height));
    }
};

// The position is local: an offset from the parent if there is one, otherwise a place in the
// world.
GameObject& SpriteAt(Scene& scene, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                     int order, GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    o.setLocalPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>(sprite, size);
    r.sortingOrder = order;
    return o;
}

// The anchor is a fraction of the parent and pos an offset from that point: {0.5, 1} with y = -120
// lies 120 below the middle of the top edge.
GameObject& UiElement(Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>(anchor, size);
    o.setLocalPosition({pos.x, pos.y, 0});
    return o;
}

// The text is stretched over its parent, so it needs no position or size of its own.
Text& Label(Scene& scene, GameObject& parent, const std::string& text, float size, bool bold) {
    GameObject& o = scene.CreateObject(parent.name() + " label", &parent);
    o.AddComponent<RectTransform>().stretch();
    auto& t = o.AddComponent<Text>(text, size);
    t.bold = bold;
    return t;
}

void BuildWorld(Scene& scene, ShowcaseDriver& driver) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    // No size is set here because the driver sets it at each repaint.
    driver.camera = &cam.AddComponent<Camera>();

    GameObject& ground = scene.CreateObject("Ground");
    // 12 / 3.6 gives 3.33 repeats upward for one across, so each repeat is a 3.6 unit square.
    Material slope{"themes/forest/ground", {1, 12.0f / 3.6f}};
    driver.ground = &ground.AddComponent<SurfaceRenderer>(slope, Vec2{3.6f, 12});
    driver.ground->sortingOrder = -10;

    GameObject& hills = scene.CreateObject("Hills");
    hills.setLocalPosition({0, 2.75f, 0});
    hills.AddComponent<SurfaceRenderer>(Material{"themes/forest/hills"}, Vec2{3.6f, 1.8f}).sortingOrder = -9;

    // Obstacles in a loose grid, every kind of the theme.
    const char* kinds[] = {"tree", "rock", "log", "ice", "flag", "snowbank"};
    // Paired with kinds by index, so a new kind needs a size in the same place and a larger
    // divisor where k is chosen.
    const Vec2 sizes[] = {{0.64f, 0.8f}, {0.56f, 0.42f}, {0.96f, 0.3f}, {0.47f, 0.5f}, {0.22f, 0.44f}, {0.72f, 0.36f}};
    int n = 0;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col, ++n) {
            // Leaves out cells 1, 4, 7 and so on, 13 of the 40, to loosen the grid. The counter n
            // still advances, so the names run Obstacle 0, 2, 3, 5.
            if ((row * 5 + col) % 3 == 1) continue;
            // Columns alternate between two kinds three apart, and each row moves on by one: row 0
            // uses tree and ice, row 1 rock and flag, row 2 log and snowbank.
            int k = (row * 7 + col * 3) % 6;
            // The sine moves a column up to 0.18 sideways and the cosine below moves a row up to
            // 0.2 vertically. Row 0, column 0 lands at x = -1.45, y = 2.8.
            float x = -1.45f + col * 0.72f + 0.18f * std::sin(row * 2.3f + col);
            float y = 2.6f - row * 0.75f + 0.2f * std::cos(col * 1.7f + row);
            SpriteAt(scene, std::string("Obstacle ") + std::to_string(n), std::string("themes/forest/") + kinds[k],
                     sizes[k], {x, y, 0}, 0);
        }

    // Pickups.
    for (int i = 0; i < 8; ++i)
        SpriteAt(scene, "Gem", "pickups/gem", {0.3f, 0.3f}, {-1.2f + 0.35f * i, 0.3f + 0.25f * std::sin(i * 1.1f), 0}, 1);
    SpriteAt(scene, "Magnet", "pickups/magnet", {0.34f, 0.34f}, {1.2f, 1.2f, 0}, 1);
    SpriteAt(scene, "Shield", "pickups/shield", {0.34f, 0.34f}, {-1.3f, 1.5f, 0}, 1);

    // The character with its shield bubble and a trail curving behind it.
    GameObject& player = SpriteAt(scene, "Player", "characters/character0", {0.45f, 0.675f}, {0, -1.2f, 0}, 5);
    // A child at zero offset, so it stays centred on the character and moves with it.
    SpriteAt(scene, "Shield bubble", "pickups/shield_bubble", {0.62f, 0.62f}, {0, 0, 0}, 6, &player);
    driver.character = &player;
    for (int i = 0; i < 9; ++i) {
        // Starts just behind the character and steps down by 0.3, so the ninth piece is at -4.15.
        float y = -1.75f - 0.3f * i;
        GameObject& piece = SpriteAt(scene, "Trail " + std::to_string(i), "trail/trail0", {0.26f, 0.26f},
                                     {0.35f * std::sin(i * 0.7f), y, 0}, 4);
        // The cosine follows the slope of the sine that sets x, so each piece leans along the
        // curve: the first is on the centre line and turned the full 25 degrees.
        piece.setLocalRotation(25.0f * std::cos(i * 0.7f));
    }

    // The tutorial message follows the character.
    GameObject& tip = scene.CreateObject("Tutorial message");
    auto& text = tip.AddComponent<TextMesh>();
    text.text = "Hold to turn left";
    text.characterSize = 0.17f;
    text.bold = true;
    text.color = Color::Rgba8(30, 58, 102);
    text.sortingOrder = 8;
    // A constraint, not parenting, carries the message along, so it does not turn with the
    // character's heading.
    auto& follow = tip.AddComponent<PositionConstraint>();
    follow.AddSource({ObjectHandle(&player), 1});
    follow.translationOffset = {0, 0.6f, 0};

    GameObject& snow = scene.CreateObject("Snowfall");
    // Above the top edge even on a 9:19.5 screen, where half the view is about 3.85, so flakes
    // enter from outside.
    snow.setLocalPosition({0, 4.2f, 0});
    auto& flakes = snow.AddComponent<ParticleSystem>();
    flakes.sprite = "effects/snowflake";
    flakes.loop = true;
    flakes.prewarm = true;
    // At 14 a second and 6 to 8 seconds of life, roughly 98 flakes are in the air at once; prewarm
    // spares the scene an empty start.
    flakes.rate = 14;
    flakes.lifetime = {6, 8};
    flakes.speed = {0.9f, 1.4f};
    flakes.direction = -95;
    flakes.spread = 20;
    flakes.size = {0.06f, 0.14f};
    flakes.spin = {-90, 90};
    flakes.emitArea = {4, 0.2f};
    flakes.sortingOrder = 20;

    GameObject& sparkle = scene.CreateObject("Gem sparkle");
    sparkle.setLocalPosition({-0.5f, 0.5f, 0});
    auto& burst = sparkle.AddComponent<ParticleSystem>();
    burst.sprite = "effects/sparkle";
    burst.burst = 14;
    burst.loop = true;
    // As long as the longest sparkle lives, so one burst is gone when the next begins.
    burst.duration = 1.5f;
    burst.lifetime = {1.2f, 1.5f};
    burst.speed = {0.15f, 0.35f};
    burst.size = {0.1f, 0.18f};
    burst.startColor = Color::Rgba8(255, 230, 120);
    // The same colour with zero alpha, so sparkles fade without changing hue.
    burst.endColor = Color::Rgba8(255, 230, 120, 0);
    burst.sortingOrder = 9;
}

void BuildInterface(Scene& scene, ShowcaseDriver& driver) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();

    GameObject& top = UiElement(scene, "Score", canvas, {0.5f, 1}, {0, -120}, {420, 140});
    Text& score = top.AddComponent<Text>("128", 75);
    score.bold = true;
    score.color = Color::Rgba8(30, 58, 102);
    driver.score = &score;

    GameObject& coins = UiElement(scene, "Coins", canvas, {0, 1}, {130, -60}, {200, 64});
    GameObject& coin = UiElement(scene, "Coin icon", coins, {0, 0.5f}, {32, 0}, {56, 56});
    coin.AddComponent<Image>("ui/icon_coin");
    // The box starts at x = 60, where the icon ends, and left alignment lets a longer number grow
    // away from the icon.
    GameObject& count = UiElement(scene, "Coin count", coins, {0, 0.5f}, {130, 0}, {140, 64});
    Text& countText = count.AddComponent<Text>("250", 44);
    countText.alignment = TextAnchor::MiddleLeft;
    countText.bold = true;
    countText.color = Color::Rgba8(30, 58, 102);

    GameObject& pause = UiElement(scene, "Pause button", canvas, {1, 1}, {-80, -80}, {110, 110});
    pause.AddComponent<Image>("ui/button_pause");
    pause.AddComponent<Button>();

    GameObject& timer = UiElement(scene, "Shield timer", canvas, {1, 1}, {-80, -220}, {110, 110});
    Image& dial = timer.AddComponent<Image>("ui/icon_shield_timer");
    dial.fillMethod = FillMethod::Radial360;
    driver.dial = &dial;

    // A panel that pops open, with a bar, a text and two buttons.
    GameObject& panel = UiElement(scene, "Panel", canvas, {0.5f, 0.5f}, {0, 40}, {560, 560});
    panel.AddComponent<Image>("ui/panel");
    auto& pop = panel.AddComponent<Animator>();
    AnimationState open;
    open.name = "PanelPopIn";
    // Overshoots to 1.08 at 0.25 seconds and settles at 1 by 0.35; the alpha is already full at
    // 0.2.
    open.scale = {{0, {0.2f, 0.2f, 1}}, {0.25f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}};
    open.alpha = {{0, 0}, {0.2f, 1}};
    // Lets the panel open even while game time is slowed or stopped.
    open.unscaledTime = true;
    pop.AddState(open);
    // Has to match the name of the state added above.
    pop.defaultState = "PanelPopIn";

    GameObject& header = UiElement(scene, "Header", panel, {0.5f, 1}, {0, -10}, {520, 130});
    header.AddComponent<Image>("ui/panel_header");
    Text& title = Label(scene, header, "CONTINUE?", 52, true);
    title.color = Color::White();

    GameObject& prompt = UiElement(scene, "Prompt", panel, {0.5f, 0.5f}, {0, 60}, {460, 120});
    Text& line = prompt.AddComponent<Text>("Keep your score for 10 coins", 36);
    line.color = Color::Rgba8(30, 58, 102);

    GameObject& frame = UiElement(scene, "Time bar", panel, {0.5f, 0.5f}, {0, -30}, {440, 44});
    frame.AddComponent<Image>("ui/bar_frame");
    // The same size as the frame and centred in it, so a full bar covers the frame's whole area
    // and only the fill shrinks.
    GameObject& fill = UiElement(scene, "Time bar fill", frame, {0.5f, 0.5f}, {0, 0}, {440, 44});
    Image& barFill = fill.AddComponent<Image>("ui/bar_fill");
    barFill.fillMethod = FillMethod::Horizontal;
    driver.bar = &barFill;

    GameObject& cont = UiElement(scene, "Continue button", panel, {0.5f, 0}, {0, 150}, {390, 130});
    cont.AddComponent<Image>("ui/button_continue");
    cont.AddComponent<Button>();
    Label(scene, cont, "10", 50, true);

    GameObject& no = UiElement(scene, "No thanks", panel, {0.5f, 0}, {0, 50}, {300, 60});
    // This button has no image; its text is all that is drawn.
    no.AddComponent<Button>();
    Text& noText = no.AddComponent<Text>("No thanks", 34);
    noText.color = Color::Rgba8(90, 110, 140);

    GameObject& play = UiElement(scene, "Play button", canvas, {0.5f, 0}, {0, 150}, {170, 170});
    play.AddComponent<Image>("ui/button_play");
    play.AddComponent<Button>();
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    GameObject& root = scene.CreateObject("Showcase");
    auto& driver = root.AddComponent<ShowcaseDriver>();
    BuildWorld(scene, driver);
    BuildInterface(scene, driver);
}

}  // namespace fl::app
