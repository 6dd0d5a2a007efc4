/*
 * Keeps the slope filled by moving obstacles and pickups between paired unused and used lists.
 * Start lays out the first batch; afterwards an obstacle that enters this object's trigger returns
 * to its pool and another is placed past lastObject, the newest one. A placement may also bring a
 * trail piece, gem, magnet or shield, decided by one random number. Trail pieces are not pooled:
 * they are created from a template and destroyed once passed.
 */
#include "run/ObstacleSpawner.h"

#include <algorithm>

#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "run/ContactLayers.h"
#include "run/NodeData.h"
#include "run/SpriteManager.h"
#include "run/TouchingLayers.h"

namespace fl {

namespace {
constexpr float kSlopeHalfWidth = 2.0f;

// Erases one entry and keeps the order of the rest, which EnableObstacles() relies on; an absent
// object changes nothing.
void removeFirst(ObjectList& list, const GameObject& object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ObjectHandle& h) { return h.refersTo(&object); });
    if (it != list.end()) list.erase(it);
}
bool holds(const ObjectList& list, const GameObject& object) {
    return std::any_of(list.begin(), list.end(), [&](const ObjectHandle& h) { return h.refersTo(&object); });
}
NodeData& nodeOf(GameObject& obstacle) {
    auto* n = obstacle.GetComponent<NodeData>();
    if (!n) throw MissingReferenceError("obstacle '" + obstacle.name() + "' has no NodeData");
    return *n;
}
}  // namespace

void ObstacleSpawner::Start() { IntialSpawner(); }

// Sends an object back to its pool, parked and inactive. One that is already there is left alone,
// so a repeated contact cannot list it twice.
void ObstacleSpawner::ResetUsedCollection(ObjectList& unused, ObjectList& used, GameObject& object) {
    if (holds(unused, object)) return;
    unused.emplace_back(&object);
    removeFirst(used, object);
    object.setPosition(UnusedObjectPos);
    object.SetActive(false);
}

// The opposite move, from unused to used. Position and active state are the caller's business.
void ObstacleSpawner::ResetUnusedColletion(ObjectList& unused, ObjectList& used, GameObject& object) {
    used.emplace_back(&object);
    removeFirst(unused, object);
}

// Needs a non-empty pool, which both callers check first. The upper bound is exclusive: five
// entries give 0 to 3.
int ObstacleSpawner::ChooseObstacleIndex() {
    // The last entry (the one returned most recently) is never drawn while two or more remain.
    return random().Range(0, static_cast<int>(ObstaclesUnused.size()) - 1);
}

float ObstacleSpawner::GetX(int index) {
    NodeData& n = nodeOf(*At(ObstaclesUnused, index, "obstacle pool"));
    return random().Range(n.minX, n.maxX);
}

// Needs lastObject, so the first obstacle cannot use it. With that obstacle's far end at y 30 and
// a drawn gap of 4, the new one stands at 34.
float ObstacleSpawner::GetY() {
    NodeData& n = nodeOf(*lastObject);
    return n.EndNode->position().y + random().Range(obstacleMinGap, obstacleMaxGap);
}

void ObstacleSpawner::IntialSpawner() {
    // These are placement numbers: the magnet goes with placement 18 or 19, the shield with 7 or
    // 8. While initialObstacles is set, PowerSpawningFunction() adds no others by chance.
    initialMegnet = random().Range(18, 20);
    initialShield = random().Range(7, 9);
    initialObstacles = true;
    for (int i = 0; i < beginSize; ++i) {
        if (ObstaclesUnused.empty()) {
            Log::Error("ObstacleSpawner: the obstacle pool ran dry at start placement " + std::to_string(i));
            break;
        }
        ++obstacleSpawned;
        _randomObsIndex = ChooseObstacleIndex();
        float x = GetX(_randomObsIndex);
        GameObject& obstacle = *At(ObstaclesUnused, _randomObsIndex, "obstacle pool");
        if (i == 0) {
            // Nothing stands before the first obstacle, so it uses its own start height and gets
            // no pickups.
            obstacle.setPosition({x, nodeOf(obstacle).initialY, -1});
        } else {
            obstacle.setPosition({x, GetY(), -1});
            PowerSpawningFunction(obstacle);
            if (i == initialMegnet) SpawnMegnet(obstacle);
            if (i == initialShield) SpawnShield(obstacle);
        }
        obstacle.SetActive(true);
        if (i == 0 || i == 1) SetVisibility(obstacle);
        // Updated only after GetY() has measured from the previous obstacle. The move to the used
        // list also waits until here, because the drawn index refers to the unused list.
        lastObject = &obstacle;
        ResetUnusedColletion(ObstaclesUnused, ObstaclesUsed, obstacle);
    }
    initialObstacles = false;
}

void ObstacleSpawner::SpawnObstacle() {
    ++obstacleSpawned;
    // The count rises and the pool grows before the draw, so the 51st obstacle can already be an
    // intermediate one.
    CheckForObstacleUpdation();
    if (ObstaclesUnused.empty()) {
        Log::Error("ObstacleSpawner: no obstacle left in the pool to place");
        return;
    }
    _randomObsIndex = ChooseObstacleIndex();
    float x = GetX(_randomObsIndex);
    float y = GetY();
    GameObject& obstacle = *At(ObstaclesUnused, _randomObsIndex, "obstacle pool");
    obstacle.setPosition({x, y, -1});
    PowerSpawningFunction(obstacle);
    obstacle.SetActive(true);
    lastObject = &obstacle;
    ResetUnusedColletion(ObstaclesUnused, ObstaclesUsed, obstacle);
}

// Adds the harder sets to the pool, each once, at counts 51 and 101. Obstacles placed at the start
// count too, and the easier ones stay in the draw.
void ObstacleSpawner::CheckForObstacleUpdation() {
    int n = obstacleSpawned;
    if (n >= 51 && n <= 100 && !intermediateObsAdded) {
        intermediateObsAdded = true;
        ObstaclesUnused.insert(ObstaclesUnused.end(), ObstaclesIntermediate.begin(), ObstaclesIntermediate.end());
    } else if (n >= 101 && !hardObsAdded) {
        hardObsAdded = true;
        ObstaclesUnused.insert(ObstaclesUnused.end(), ObstaclesHard.begin(), ObstaclesHard.end());
    }
}

void ObstacleSpawner::SetVisibility(GameObject& obstacle) {
    for (auto* sm : obstacle.GetComponentsInChildren<SpriteManager>()) {
        sm->SetVisible();
        sm->SetNormalScale();
    }
}

void ObstacleSpawner::OnTriggerEnter2D(Collider2D& other) {
    GameObject& o = other.gameObject();
    switch (o.layer()) {
        case contact::kObstacle:
            if (o.parent()) {
                // Returned before the next is drawn, so the pool has at least this obstacle. It is
                // now the last entry, which keeps it from being chosen again while others are
                // waiting.
                ResetUsedCollection(ObstaclesUnused, ObstaclesUsed, *o.parent());
                SpawnObstacle();
            }
            break;
        case contact::kGem: ResetUsedCollection(GemsUnused, GemsUsed, o); break;
        case contact::kTrailPiece: DropPassedSegment(o); break;
        case contact::kMagnet:
            // With the flag cleared, a later obstacle may bring a magnet again; the shield below
            // works alike.
            TheGlobals::megnetInstantiated = false;
            ResetUsedCollection(MegnetsUnused, MegnetsUsed, o);
            break;
        case contact::kShield:
            TheGlobals::shieldInstantiated = false;
            ResetUsedCollection(ShieldsUnused, ShieldsUsed, o);
            break;
        default: break;
    }
}

void ObstacleSpawner::DropPassedSegment(GameObject& piece) {
    // A collected piece has its collider off and never gets here; one left behind is gone
    // for good, and keeping every one of them would make a long run ever heavier.
    auto* tl = piece.GetComponent<TouchingLayers>();
    if (tl && tl->segmentPicked) return;
    removeFirst(currentSegments, piece);
    scene().Destroy(piece);
}

void ObstacleSpawner::ChangeObstacles() {
    for (auto& h : ObstaclesUsed)
        if (auto* o = h.getOrNull()) o->SetActive(false);
    // The obstacles stay off until the end of the frame, then come on again, so whatever they do
    // on being enabled is done anew.
    StartCoroutine(EnableObstacles());
}

Routine ObstacleSpawner::EnableObstacles() {
    co_await EndOfFrame();
    for (size_t i = 0; i < ObstaclesUsed.size(); ++i) {
        GameObject& o = *ObstaclesUsed[i];
        o.SetActive(true);
        // Placements are added at the back, so the first two entries are the ones longest on the
        // slope.
        if (i < 2) SetVisibility(o);
    }
}

// Examples: 8 gives a trail piece, 7 a gem, 15 a power-up attempt, 9 and 21 both an attempt and a
// gem, 5 nothing. A trail piece never shares an obstacle with the others from this choice.
ObstacleSpawner::PowerChoice ObstacleSpawner::ChoiceFor(int a) {
    PowerChoice c;
    bool odd = a % 2 != 0;
    c.segment = !odd;
    c.powerupAttempt = odd && a % 3 == 0;
    c.gem = odd && (a % 7 == 0 || a % 9 == 0);
    return c;
}

void ObstacleSpawner::PowerSpawningFunction(GameObject& obstacle) {
    // Draws 1 to 199: 99 of these values give a trail piece, 33 a power-up attempt and 23 a gem.
    int a = random().Range(1, 200);
    PowerChoice c = ChoiceFor(a);
    if (c.segment) SpawnSegment(obstacle);
    if (c.powerupAttempt) {
        int b = random().Range(0, 2);
        if (!initialObstacles) {
            if (b == 1) {
                // An attempt comes to nothing while a shield is already out or in effect; it does
                // not switch to a magnet instead.
                if (!TheGlobals::shieldInstantiated && !TheGlobals::shieldEffectFlag) SpawnShield(obstacle);
            } else {
                if (!TheGlobals::megnetInstantiated && !TheGlobals::MegnetEffectFlag) SpawnMegnet(obstacle);
            }
        }
    }
    if (c.gem) SpawnGems(obstacle);
}

// Picks a side at random and steps outward from its anchor: right and up on the right, left and
// down on the left.
Vec3 ObstacleSpawner::SpawningPos(GameObject& obstacle) {
    NodeData& n = nodeOf(obstacle);
    int side = random().Range(0, 2);
    Vec3 p;
    if (side == 1) {
        p = n.GemSpawnerPointRight->position();
        float rx = random().Range(1.0f, 1.25f);
        float ry = random().Range(1.0f, 2.0f);
        p = p + Vec3{rx, ry, 0};
    } else {
        p = n.GemSpawnerPointLeft->position();
        float rx = random().Range(1.0f, 1.25f);
        float ry = random().Range(1.0f, 2.0f);
        p = p - Vec3{rx, ry, 0};
    }
    // Keeps the pickup on the slope: an anchor at x 1.5 plus 1.2 would be 2.7 and becomes 2.
    p.x = std::clamp(p.x, -kSlopeHalfWidth, kSlopeHalfWidth);
    return p;
}

void ObstacleSpawner::SpawnSegment(GameObject& obstacle) {
    const Template& tmpl = At(segmentPrefab, GamePreferences::PlayerIndex(), "trail-piece templates");
    Vec3 pos = SpawningPos(obstacle);
    GameObject& piece = scene().Instantiate(tmpl, pos);
    piece.setRotation(0);
    currentSegments.emplace_back(&piece);
}

void ObstacleSpawner::PlaceFromPool(ObjectList& unused, ObjectList& used, GameObject& obstacle, const char* what) {
    if (unused.empty()) {
        Log::Error(std::string("ObstacleSpawner: the ") + what + " pool is empty");
        return;
    }
    // Returned objects join at the back, so the front one has waited longest.
    GameObject& o = *unused.front();
    o.setPosition(SpawningPos(obstacle));
    o.SetActive(true);
    ResetUnusedColletion(unused, used, o);
}

void ObstacleSpawner::SpawnGems(GameObject& obstacle) { PlaceFromPool(GemsUnused, GemsUsed, obstacle, "gem"); }

void ObstacleSpawner::SpawnMegnet(GameObject& obstacle) {
    TheGlobals::megnetInstantiated = true;
    PlaceFromPool(MegnetsUnused, MegnetsUsed, obstacle, "magnet");
}

void ObstacleSpawner::SpawnShield(GameObject& obstacle) {
    TheGlobals::shieldInstantiated = true;
    PlaceFromPool(ShieldsUnused, ShieldsUsed, obstacle, "shield");
}

// Swaps the trail pieces on the slope for the current character's kind, each at its old position.
// Entries are overwritten in place, so the list keeps its length while it is being walked; pieces
// that no longer exist are passed over.
void ObstacleSpawner::ChangeSegment() {
    const Template& tmpl = At(segmentPrefab, GamePreferences::PlayerIndex(), "trail-piece templates");
    for (auto& entry : currentSegments) {
        GameObject* old = entry.getOrNull();
        if (!old) continue;
        GameObject& copy = scene().Instantiate(tmpl, old->position());
        copy.setRotation(0);
        scene().Destroy(*old);
        entry = &copy;
    }
}

}  // namespace fl
