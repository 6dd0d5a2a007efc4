// One contacts step of a busy run, 149 colliders: a column of 20 obstacles (a solid collider
// and an appearance marker each) and 40 pickups that the camera's spawner area sweeps and
// recycles and its two view areas pass, the character zig-zagging up it with 13 trail pieces,
// the two side walls, and 25 inactive pooled obstacles waiting their turn. The argument is the
// climb per step in hundredths of a unit: at 70 the column goes by fast enough that about five
// new contacts begin every step (far more than any real run); at 10 the climb is a fast run's
// (6 units a second).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics2D.h"
#include "platform/HeadlessPlatform.h"

namespace {

using namespace fl;

enum Layer { kPlayer = 0, kSpawnerArea = 1, kViewArea = 2, kObstacle = 8, kMarker = 10, kGem = 11, kTrail = 12,
             kMagnet = 13, kShield = 14, kWall = 16 };

constexpr int kObstacles = 20;
constexpr int kPooledObstacles = 25;
constexpr int kPickups = 40;
constexpr int kTrailPieces = 13;
constexpr float kSpacing = 1.2f;
constexpr float kColumn = kObstacles * kSpacing;

long long g_enters = 0;

class CountEnters : public Script {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++g_enters; }
    void OnCollisionEnter2D(Collision2D&) override { ++g_enters; }
};

// The spawner's area: whatever passed it goes back to the top of the column.
class Recycle : public CountEnters {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        CountEnters::OnTriggerEnter2D(other);
        GameObject& o = other.gameObject();
        GameObject& moved = o.layer() == kObstacle ? *o.parent() : o;
        moved.setPosition(moved.position() + Vec3{0, kColumn, 0});
    }
};

GameObject& withCollider(Scene& s, const char* name, int layer, Vec3 at, GameObject* parent, Collider2D& (*add)(GameObject&),
                         bool trigger) {
    auto& o = s.CreateObject(name, parent);
    o.setLayer(layer);
    if (parent)
        o.setLocalPosition(at);
    else
        o.setPosition(at);
    add(o).isTrigger = trigger;
    o.AddComponent<CountEnters>();
    return o;
}

Collider2D& obstacleBox(GameObject& o) { return o.AddComponent<BoxCollider2D>(Vec2{1.0f, 0.3f}); }
Collider2D& markerBox(GameObject& o) { return o.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f}); }
Collider2D& areaBox(GameObject& o) { return o.AddComponent<BoxCollider2D>(Vec2{5.0f, 1.5f}); }
Collider2D& pickupCircle(GameObject& o) { return o.AddComponent<CircleCollider2D>(0.2f); }
Collider2D& leftWall(GameObject& o) {
    auto& e = o.AddComponent<EdgeCollider2D>();
    e.setPoints({{-1.78f, -3.2f}, {-1.78f, 3.2f}});
    return e;
}
Collider2D& rightWall(GameObject& o) {
    auto& e = o.AddComponent<EdgeCollider2D>();
    e.setPoints({{1.78f, 3.2f}, {1.78f, -3.2f}});
    return e;
}
Collider2D& playerCircle(GameObject& o) { return o.AddComponent<CircleCollider2D>(0.25f); }

struct BusyRun {
    HeadlessPlatform platform;
    Engine engine{platform, 1};
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    GameObject* trail[kTrailPieces] = {};
    float climbPerStep;
    int frame = 0;

    explicit BusyRun(float climb) : climbPerStep(climb) {
        LayerMatrix& m = engine.layers();
        m.clear();
        for (int l : {kObstacle, kGem, kMagnet, kShield, kWall}) m.setCollision(kPlayer, l, true);
        for (int l : {kObstacle, kGem, kMagnet, kShield}) m.setCollision(kSpawnerArea, l, true);
        m.setCollision(kViewArea, kMarker, true);
        for (int l : {kGem, kTrail, kMagnet, kShield}) m.setCollision(l, kObstacle, true);

        engine.scenes().Register("Busy", [this](Scene& s) { build(s); });
        engine.scenes().LoadScene("Busy");
        engine.scenes().applyPending();
    }

    void build(Scene& s) {
        camera = &s.CreateObject("camera");
        withCollider(s, "leftEdge", kWall, {}, camera, leftWall, false);
        withCollider(s, "rightEdge", kWall, {}, camera, rightWall, false);
        auto& spawner = s.CreateObject("spawner", camera);
        spawner.setLayer(kSpawnerArea);
        spawner.setLocalPosition({0, -4.5f, 0});
        areaBox(spawner).isTrigger = true;
        spawner.AddComponent<Recycle>();
        withCollider(s, "visibility", kViewArea, {0, 3.5f, 0}, camera, areaBox, true);
        withCollider(s, "scaling", kViewArea, {0, 2.0f, 0}, camera, areaBox, true);

        player = &withCollider(s, "player", kPlayer, {0, 0, 0}, nullptr, playerCircle, false);
        for (int i = 0; i < kTrailPieces; ++i)
            trail[i] = &withCollider(s, "trail", kTrail, {0, -0.3f * (i + 1), 0}, nullptr, pickupCircle, true);

        for (int i = 0; i < kObstacles + kPooledObstacles; ++i) {
            auto& root = s.CreateObject("obstacle");
            root.setPosition({std::sin(i * 2.1f) * 1.2f, 4 + i * kSpacing, 0});
            withCollider(s, "collider", kObstacle, {0, 0, 0}, &root, obstacleBox, false);
            withCollider(s, "marker", kMarker, {0, 0.5f, 0}, &root, markerBox, true);
            if (i >= kObstacles) root.SetActive(false);
        }
        const int pickupLayers[] = {kGem, kGem, kMagnet, kShield};
        for (int i = 0; i < kPickups; ++i)
            withCollider(s, "pickup", pickupLayers[i % 4], {std::cos(i * 1.7f) * 1.5f, 4.3f + i * kColumn / kPickups, 0},
                         nullptr, pickupCircle, true);
    }

    // The character climbs and swings, its trail follows, the camera keeps it in view.
    void advance() {
        ++frame;
        Vec3 p = player->position();
        p.y += climbPerStep;
        p.x = 1.2f * std::sin(frame * 0.05f);
        player->setPosition(p);
        for (int i = 0; i < kTrailPieces; ++i) trail[i]->setPosition({p.x, p.y - 0.3f * (i + 1), 0});
        camera->setPosition({0, p.y + 1.5f, 0});
    }

    Physics2D& physics() { return engine.activeScene()->physics(); }
};

void BM_ContactsStepBusyRun(benchmark::State& state) {
    Log::SetEcho(false);
    BusyRun run(static_cast<float>(state.range(0)) / 100);
    for (int i = 0; i < 200; ++i) {  // bodies made, column in its steady recycling
        run.advance();
        run.physics().step();
    }
    g_enters = 0;
    for (auto _ : state) {
        run.advance();
        run.physics().step();
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(g_enters) / 2, benchmark::Counter::kAvgIterations);
    state.counters["bodies"] = run.physics().bodyCount();
    Log::SetEcho(true);
}
BENCHMARK(BM_ContactsStepBusyRun)->Arg(70)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
