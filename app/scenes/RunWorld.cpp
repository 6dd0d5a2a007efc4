/*
 * Builds the run's objects in one pass, leaving characters, obstacles and pickups inactive, with
 * obstacles and pickups parked at kParkedY. The half height fitted to the screen comes first,
 * because the camera's areas and the hills are placed from it. The camera step also creates the
 * spawner and stores it in the RunWorld, so it has to run before the spawner's gaps, pools and
 * factories are filled in. Trail pieces are not pooled here: the spawner gets one factory per
 * character instead.
 */
#include "app/scenes/RunWorld.h"

#include <algorithm>
#include <string>

#include "app/scenes/Catalog.h"
#include "app/scenes/Layers.h"
#include "app/scenes/ObstacleShapes.h"
#include "app/scenes/RunTuning.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "run/BoundryColliders.h"
#include "run/CameraMove.h"
#include "run/CameraShake.h"
#include "run/CameraSizeManager.h"
#include "run/Hills.h"
#include "run/MegneticEffect.h"
#include "run/NodeData.h"
#include "run/ObstacleSpawner.h"
#include "run/PlayerManager.h"
#include "run/ScrollBackground.h"
#include "run/SpriteManager.h"
#include "run/TouchingLayers.h"
#include "run/VisibilityManager.h"

namespace fl::app {

namespace {
using namespace tuning;

// Draw order of the world (the interface always draws after it).
namespace order {
constexpr int kGround = -100;
constexpr int kHills = -90;
constexpr int kTrail = 4;
constexpr int kPickup = 6;
constexpr int kObstacle = 10;
constexpr int kPlayer = 20;
constexpr int kShield = 21;
}  // namespace order

// Half the view's height in world units for the current screen. A screen that has no height yet
// gets the 9:16 size, so nothing is derived from an empty screen.
float fittedHalfHeight(const Scene& scene) {
    Screen s = scene.engine().screen();
    return s.height > 0 ? CameraSizeManager::HalfHeightFor(s) : kCameraStartSize;
}

// Joins a theme's folder and a sprite name with a slash. The theme must be a valid index into
// kThemes, as nothing checks it here.
std::string themed(int theme, const char* name) {
    return std::string(kThemes[static_cast<size_t>(theme)].folder) + "/" + name;
}

// Creates the camera and the objects parented to it, so the ground and the areas travel with the
// view. It fills in world.ground and world.spawner on the way; the caller stores the returned
// camera.
GameObject& buildCamera(Scene& scene, RunWorld& world, float halfHeight) {
    GameObject& cam = scene.CreateObject("Main Camera");
    // The offset is -1.6, so the camera starts at y = 1.6 and a character at y = 0 sits 1.6 below
    // the centre.
    cam.setPosition({0, -kCameraOffsetY, kCameraZ});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = kCameraStartSize;
    camera.background = Color::Rgba8(232, 242, 250);
    cam.AddComponent<CameraSizeManager>();
    cam.AddComponent<CameraMove>().offset = {0, kCameraOffsetY, 0};
    cam.AddComponent<CameraShake>();
    cam.AddComponent<BoundryColliders>();

    // The ground covers the tallest view and scrolls its texture instead of moving.
    GameObject& ground = scene.CreateObject("Ground", &cam);
    ground.setLocalPosition({0, 0, 10});
    // The 3.9 is a minimum for half the height, so the ground is never shorter than 2 * 3.9 + 0.4
    // = 8.2 units. On a view taller than that it still reaches 0.2 past both edges.
    float groundHeight = 2 * std::max(halfHeight, 3.9f) + 0.4f;
    Vec2 groundSize{2 * CameraSizeManager::kHalfWidth + 0.2f, groundHeight};
    std::vector<Material> groundMaterials;
    for (int t = 0; t < kThemeCount; ++t) {
        Material m;
        m.texture = themed(t, "ground");
        // One repeat across and height / width repeats upward keep each repeat square. With a
        // ground 3.76 wide and 8.2 tall that is about 2.2 repeats.
        m.tiling = {1, groundSize.y / groundSize.x};
        groundMaterials.push_back(m);
    }
    auto& surface = ground.AddComponent<SurfaceRenderer>(groundMaterials[0], groundSize);
    surface.sortingOrder = order::kGround;
    auto& scroll = ground.AddComponent<ScrollBackground>();
    scroll.scrollSpeed = kScrollSpeed;
    // One material per theme, in theme order; the surface itself starts with the first.
    scroll.groundMaterials = groundMaterials;
    world.ground = &ground;

    // Below the view: everything the character has passed touches this once.
    GameObject& recycler = scene.CreateObject("ObstacleSpawner", &cam);
    recycler.setLayer(layer::kRecycler);
    // With a half height of 3.16 the box is centred 4.36 below the camera. It is 0.4 tall, so its
    // upper side stays one full unit under the view's bottom edge.
    recycler.setLocalPosition({0, -halfHeight - kRecyclerBelowView, 0});
    recycler.AddComponent<BoxCollider2D>(Vec2{kAreaWidth, 0.4f}).isTrigger = true;
    world.spawner = &recycler.AddComponent<ObstacleSpawner>();

    // Just inside the top of the view: obstacles fade and grow in as they arrive.
    GameObject& fade = scene.CreateObject("VisibilityArea", &cam);
    fade.setLayer(layer::kViewArea);
    // The centre is 0.25 below the top edge and the box is 0.3 tall, so it covers the strip from
    // 0.1 to 0.4 below that edge.
    fade.setLocalPosition({0, halfHeight - kViewAreaBelowTop, 0});
    fade.AddComponent<BoxCollider2D>(Vec2{kAreaWidth, 0.3f}).isTrigger = true;
    fade.AddComponent<VisibilityManager>();
    // Matches the fade area in place and size, but is an object of its own, so each manager has
    // its own trigger.
    GameObject& grow = scene.CreateObject("ScalingArea", &cam);
    grow.setLayer(layer::kViewArea);
    grow.setLocalPosition({0, halfHeight - kViewAreaBelowTop, 0});
    grow.AddComponent<BoxCollider2D>(Vec2{kAreaWidth, 0.3f}).isTrigger = true;
    grow.AddComponent<ScalingManager>();
    return cam;
}

GameObject& buildHills(Scene& scene, float halfHeight) {
    // A backdrop across the top of the menu's view; the run slides on past it.
    GameObject& hills = scene.CreateObject("Hills");
    Vec2 size{2 * CameraSizeManager::kHalfWidth + 0.2f, 1.8f};
    // The upper edge meets the top of the starting view: with a half height of 3.16 the centre is
    // at 1.6 + 3.16 - 0.9 = 3.86 and the edge at 4.76. The hills have no parent, so they stay put
    // when the camera moves.
    hills.setPosition({0, -kCameraOffsetY + halfHeight - size.y / 2, 5});
    std::vector<Material> materials;
    for (int t = 0; t < kThemeCount; ++t) {
        Material m;
        m.texture = themed(t, "hills");
        materials.push_back(m);
    }
    hills.AddComponent<SurfaceRenderer>(materials[0], size).sortingOrder = order::kHills;
    hills.AddComponent<Hills>().hillsMaterial = materials;
    return hills;
}

// The collider and the steering sit on the root and the drawings on its children. The id indexes
// kCharacters unchecked.
GameObject& buildPlayer(Scene& scene, int id) {
    const CharacterInfo& info = kCharacters[static_cast<size_t>(id)];
    GameObject& p = scene.CreateObject(std::string("Player ") + info.name);
    p.setLayer(layer::kPlayer);
    p.AddComponent<CircleCollider2D>(info.bodyRadius);
    auto& pm = p.AddComponent<PlayerManager>();
    pm.leftMaxAngle = info.leftMaxAngle;
    pm.rightMaxAngle = info.rightMaxAngle;
    pm.rotationSpeed = info.rotationSpeed;
    // The first child is the shield drawn around the character while it runs.
    GameObject& bubble = scene.CreateObject("Shield", &p);
    auto& bubbleSprite = bubble.AddComponent<SpriteRenderer>("pickups/shield_bubble", Vec2{kShieldBubbleSize, kShieldBubbleSize});
    bubbleSprite.sortingOrder = order::kShield;
    bubble.SetActive(false);
    // Created after the shield, which has to stay the first child.
    GameObject& body = scene.CreateObject("Sprite", &p);
    body.AddComponent<SpriteRenderer>(info.sprite, Vec2{kCharacterWidth, kCharacterLength}).sortingOrder = order::kPlayer;
    p.SetActive(false);
    return p;
}

// Turns a shape into a pooled object: a root with NodeData, one solid child per part, and empty
// anchors placed from bounds gathered while the parts are laid down.
GameObject& buildObstacle(Scene& scene, const ObstacleShape& shape, const std::string& name) {
    GameObject& root = scene.CreateObject(name);
    auto& node = root.AddComponent<NodeData>();
    node.minX = shape.minX;
    node.maxX = shape.maxX;
    node.initialY = kFirstObstacleY;
    // The bounds start at the root's origin, so a shape lying wholly to the right of it still has
    // left = 0, and a shape without parts gets its anchors at the origin.
    float left = 0, right = 0, top = 0;
    int index = 0;
    for (const ObstaclePart& part : shape.parts) {
        // The height follows from the width: a part 0.8 wide with an aspect of 0.5 is drawn 0.4
        // tall.
        Vec2 drawn{part.width, part.width * PartAspect(part.kind)};
        Vec2 solid = PartSolidFraction(part.kind);
        // Each part is solid on a direct child of the obstacle, its drawing one level below
        // (the drawing starts at zero size and grows in; the collider stays full size).
        GameObject& piece = scene.CreateObject(std::string("Part") + std::to_string(index++), &root);
        piece.setLayer(layer::kObstacle);
        piece.setLocalPosition({part.center.x, part.center.y, 0});
        // The box shares the drawing's centre and takes a fraction of each side; fractions of 0.5
        // would turn a 0.8 by 0.4 drawing into a 0.4 by 0.2 box.
        piece.AddComponent<BoxCollider2D>(Vec2{drawn.x * solid.x, drawn.y * solid.y});
        GameObject& art = scene.CreateObject("Sprite", &piece);
        auto& sprite = art.AddComponent<SpriteRenderer>("", drawn);
        sprite.sortingOrder = order::kObstacle;
        auto& sm = art.AddComponent<SpriteManager>();
        for (int t = 0; t < kThemeCount; ++t) sm._spriteThemes.push_back(themed(t, PartSpriteName(part.kind)));
        // The bounds follow the drawn size, not the solid box: a part centred at x = 1 and 0.8
        // wide moves right to 1.4.
        left = std::min(left, part.center.x - drawn.x / 2);
        right = std::max(right, part.center.x + drawn.x / 2);
        top = std::max(top, part.center.y + drawn.y / 2);
    }
    GameObject& end = scene.CreateObject("EndNode", &root);
    end.setLocalPosition({0, top, 0});
    node.EndNode = &end;
    GameObject& anchorL = scene.CreateObject("GemSpawnerPointLeft", &root);
    // The gem anchors lie on the outermost drawn edges, halfway up to the highest one.
    anchorL.setLocalPosition({left, top * 0.5f, 0});
    node.GemSpawnerPointLeft = &anchorL;
    GameObject& anchorR = scene.CreateObject("GemSpawnerPointRight", &root);
    anchorR.setLocalPosition({right, top * 0.5f, 0});
    node.GemSpawnerPointRight = &anchorR;
    // Tells the view areas this obstacle has arrived.
    GameObject& marker = scene.CreateObject("Marker", &root);
    marker.setLayer(layer::kObstacleMarker);
    // Lies at the root's origin and spans the shape's drawn width, with a minimum of 0.2 so that
    // even a shape without width has a box to touch.
    marker.AddComponent<BoxCollider2D>(Vec2{std::max(0.2f, right - left), 0.2f}).isTrigger = true;
    root.setPosition({0, kParkedY, -1});
    root.SetActive(false);
    return root;
}

// The copies are the outer loop, so the pool runs through the whole set before repeating it: two
// copies of shapes A and B come out as A 0, B 0, A 1, B 1.
void buildObstaclePool(Scene& scene, const std::vector<ObstacleShape>& shapes, int copies, ObjectList& pool,
                       const char* set) {
    for (int c = 0; c < copies; ++c)
        for (const auto& shape : shapes)
            pool.emplace_back(&buildObstacle(scene, shape, std::string(set) + " " + shape.name + " " + std::to_string(c)));
}

GameObject& buildPickup(Scene& scene, const std::string& name, int layerId, const char* sprite) {
    GameObject& o = scene.CreateObject(name);
    o.setLayer(layerId);
    o.AddComponent<CircleCollider2D>(kPickupRadius).isTrigger = true;
    o.AddComponent<SpriteRenderer>(sprite, Vec2{kPickupSize, kPickupSize}).sortingOrder = order::kPickup;
    o.AddComponent<TouchingLayers>();
    o.setPosition({0, kParkedY, 0});
    o.SetActive(false);
    return o;
}

}  // namespace

// Unlike the pooled pickups, the piece is neither parked nor deactivated here, so the caller has
// to place it.
GameObject& BuildTrailPiece(Scene& scene, int characterId) {
    const CharacterInfo& info = kCharacters[static_cast<size_t>(characterId)];
    GameObject& o = scene.CreateObject(std::string("Trail ") + info.name);
    o.setLayer(layer::kTrailPiece);
    o.AddComponent<CircleCollider2D>(kTrailPieceRadius).isTrigger = true;
    o.AddComponent<SpriteRenderer>(info.trail, Vec2{kTrailPieceSize, kTrailPieceSize}).sortingOrder = order::kTrail;
    o.AddComponent<TouchingLayers>();
    // Pulled in by the magnet; the contact handler switches the pull off once collected.
    o.AddComponent<MegneticEffect>();
    return o;
}

RunWorld BuildRunWorld(Scene& scene) {
    // The contact rules are set before the first collider is created.
    ConfigureContactLayers(scene.engine().layers());
    RunWorld world;
    float halfHeight = fittedHalfHeight(scene);
    world.camera = &buildCamera(scene, world, halfHeight);
    world.hills = &buildHills(scene, halfHeight);
    for (int id = 0; id < kCharacterCount; ++id) world.players.push_back(&buildPlayer(scene, id));

    ObstacleSpawner& sp = *world.spawner;
    sp.UnusedObjectPos = {0, kParkedY, 0};
    sp.obstacleMinGap = kObstacleMinGap;
    sp.obstacleMaxGap = kObstacleMaxGap;
    sp.beginSize = kBeginSize;
    // The easy shapes go into the general ObstaclesUnused list; the two harder sets have lists of
    // their own.
    buildObstaclePool(scene, EasyShapes(), kEasyCopies, sp.ObstaclesUnused, "Easy");
    buildObstaclePool(scene, IntermediateShapes(), kIntermediateCopies, sp.ObstaclesIntermediate, "Intermediate");
    buildObstaclePool(scene, HardShapes(), kHardCopies, sp.ObstaclesHard, "Hard");
    for (int i = 0; i < kGemPool; ++i)
        sp.GemsUnused.emplace_back(&buildPickup(scene, "Gem " + std::to_string(i), layer::kGem, "pickups/gem"));
    // The magnet pulls the coins in too.
    for (auto& gem : sp.GemsUnused) gem->AddComponent<MegneticEffect>();
    for (int i = 0; i < kMagnetPool; ++i)
        sp.MegnetsUnused.emplace_back(&buildPickup(scene, "Magnet", layer::kMagnet, "pickups/magnet"));
    for (int i = 0; i < kShieldPool; ++i)
        sp.ShieldsUnused.emplace_back(&buildPickup(scene, "ShieldPickup", layer::kShield, "pickups/shield"));
    // Each factory captures id by value, so it keeps its own character after the loop ends.
    // Factories are added in id order.
    for (int id = 0; id < kCharacterCount; ++id)
        sp.segmentPrefab.push_back([id](Scene& s) -> GameObject& { return BuildTrailPiece(s, id); });
    return world;
}

}  // namespace fl::app
