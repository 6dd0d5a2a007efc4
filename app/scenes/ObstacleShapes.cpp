/*
 * Holds the obstacle shapes as three fixed lists of parts, with the art proportions needed to
 * place and collide them. Sprite name, aspect and solid fraction are each looked up by part kind.
 * The lists are built through on(), which uses the aspect to turn a ground line into a drawing
 * centre, so changing an aspect also moves the parts.
 */
#include "app/scenes/ObstacleShapes.h"

namespace fl::app {

namespace {
using K = PartKind;
// Heights of the drawings at the widths used below, to stand parts on the ground line.
constexpr float kTreeW = 0.78f, kRockW = 0.8f, kIceW = 0.62f, kFlagW = 0.3f;
}  // namespace

const char* PartSpriteName(PartKind kind) {
    switch (kind) {
        case K::Tree: return "tree";
        case K::Rock: return "rock";
        case K::Log: return "log";
        case K::Ice: return "ice";
        case K::Flag: return "flag";
        case K::Snowbank: return "snowbank";
    }
    // Reached only by a value outside the enum, since the switch names each kind; leaving out a
    // default lets compilers warn when a new kind is not handled.
    return "rock";
}

float PartAspect(PartKind kind) {
    switch (kind) {
        case K::Tree: return 200.0f / 160.0f;
        case K::Rock: return 120.0f / 160.0f;
        case K::Log: return 100.0f / 320.0f;
        case K::Ice: return 150.0f / 140.0f;
        case K::Flag: return 160.0f / 80.0f;
        case K::Snowbank: return 120.0f / 240.0f;
    }
    return 1;
}

// x scales the drawn width and y the drawn height. A flag 0.3 wide is 0.6 tall, so its solid part
// is 0.09 by 0.48.
Vec2 PartSolidFraction(PartKind kind) {
    switch (kind) {
        case K::Tree: return {0.62f, 0.7f};
        case K::Rock: return {0.78f, 0.62f};
        case K::Log: return {0.86f, 0.5f};
        case K::Ice: return {0.76f, 0.74f};
        case K::Flag: return {0.3f, 0.8f};
        case K::Snowbank: return {0.84f, 0.56f};
    }
    return {0.8f, 0.8f};
}

namespace {
// A part standing on y = base, centred at x.
ObstaclePart on(K kind, float x, float base, float width) {
    // Half the drawn height is added because the part stores its centre: a tree 0.975 tall on base
    // 0 is centred at y = 0.4875.
    return {kind, {x, base + width * PartAspect(kind) * 0.5f}, width};
}
}  // namespace

// The slope is 3.56 units wide (walls at ±1.78); the character's body is about 0.25 across.
// Every shape leaves a passage of at least 0.55 somewhere, wherever its origin lands.
const std::vector<ObstacleShape>& EasyShapes() {
    // Built on the first call and shared by reference afterwards. The last two numbers bound the
    // origin, not the outer edges: the gate at 0.9 puts its right flag at 1.58, and its drawing
    // ends at 1.73, just inside the wall.
    static const std::vector<ObstacleShape> shapes{
        {"tree", {on(K::Tree, 0, 0, kTreeW)}, -1.2f, 1.2f},
        {"rock", {on(K::Rock, 0, 0, kRockW)}, -1.2f, 1.2f},
        {"log", {on(K::Log, 0, 0, 1.4f)}, -0.95f, 0.95f},
        {"ice", {on(K::Ice, 0, 0, kIceW)}, -1.25f, 1.25f},
        {"snowbank", {on(K::Snowbank, 0, 0, 1.1f)}, -1.1f, 1.1f},
        {"gate", {on(K::Flag, -0.68f, 0, kFlagW), on(K::Flag, 0.68f, 0, kFlagW)}, -0.9f, 0.9f},
    };
    return shapes;
}

const std::vector<ObstacleShape>& IntermediateShapes() {
    static const std::vector<ObstacleShape> shapes{
        {"long log", {on(K::Log, 0, 0, 2.1f)}, -0.75f, 0.75f},
        {"tree pair", {on(K::Tree, -0.62f, 0, kTreeW), on(K::Tree, 0.62f, 0, kTreeW)}, -0.6f, 0.6f},
        {"rock and tree", {on(K::Rock, -0.55f, 0, kRockW), on(K::Tree, 0.55f, 0.7f, kTreeW)}, -0.75f, 0.75f},
        {"wide drift", {on(K::Snowbank, 0, 0, 1.7f)}, -0.85f, 0.85f},
        {"ice pair", {on(K::Ice, -0.55f, 0, kIceW), on(K::Ice, 0.55f, 0.5f, kIceW)}, -0.9f, 0.9f},
    };
    return shapes;
}

const std::vector<ObstacleShape>& HardShapes() {
    // Staggered bases open the way through here. The slalom flags stand 0.8 apart and are 0.09
    // solid, which leaves gaps of 0.71; widening a part or moving it closer eats into the passage.
    static const std::vector<ObstacleShape> shapes{
        {"log zigzag", {on(K::Log, -0.62f, 0, 1.6f), on(K::Log, 0.62f, 1.1f, 1.6f)}, -0.25f, 0.25f},
        {"tree cluster", {on(K::Tree, -0.75f, 0, kTreeW), on(K::Tree, 0, 0.55f, kTreeW), on(K::Tree, 0.75f, 0, kTreeW)},
         -0.3f, 0.3f},
        {"narrow gate", {on(K::Snowbank, -1.12f, 0, 1.3f), on(K::Snowbank, 1.12f, 0, 1.3f)}, -0.35f, 0.35f},
        {"slalom row", {on(K::Flag, -1.2f, 0, kFlagW), on(K::Flag, -0.4f, 0.35f, kFlagW), on(K::Flag, 0.4f, 0, kFlagW),
                        on(K::Flag, 1.2f, 0.35f, kFlagW)},
         -0.15f, 0.15f},
        {"rock wall", {on(K::Rock, -0.95f, 0, kRockW), on(K::Rock, 0.55f, 0, kRockW), on(K::Ice, -0.2f, 0.9f, kIceW)},
         -0.3f, 0.3f},
    };
    return shapes;
}

}  // namespace fl::app
