#include "run/MegneticEffect.h"

#include "core/TheGlobals.h"
#include "engine/Time.h"

namespace fl {

namespace {
constexpr float kPullReach = 3.5f;
constexpr float kPullSpeed = 20;  // units a second
}  // namespace

void MegneticEffect::Start() { player = TheGlobals::player; }

void MegneticEffect::Update() {
    // The character may change after this pickup's first frame: chosen anew in the shop, or
    // set up by the run controller only after the pickups' first frame at a scene load.
    if (!(player == TheGlobals::player)) player = TheGlobals::player;
    GameObject* target = player.getOrNull();
    if (!target) return;

    GameObject& self = gameObject();
    if (TheGlobals::MegnetEffectFlag && Vec3::Distance(self.position(), target->position()) < kPullReach)
        moveTowardsPlayer = true;
    if (!moveTowardsPlayer) return;

    step = time().deltaTime * kPullSpeed;
    Vec3 from = self.position(), to = target->position();
    Vec3 next = Vec3::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, step);
    self.setPosition({next.x, next.y, 0});
    if (self.position() == target->position()) moveTowardsPlayer = false;
}

void MegneticEffect::OnDisable() {
    // A pickup collected mid-pull goes back to its pool; placed again, it waits for the
    // magnet like any other.
    moveTowardsPlayer = false;
}

}  // namespace fl
