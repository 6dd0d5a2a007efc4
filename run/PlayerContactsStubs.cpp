// Placeholder bodies until the character's contacts land.
#include "run/PlayerManager.h"

namespace fl {
void PlayerManager::OnCollisionEnter2D(Collision2D&) {}
void PlayerManager::OnTriggerEnter2D(Collider2D&) {}
void PlayerManager::PlayerCrashEffect(Collision2D&) {}
void PlayerManager::TriggeringGems(Collider2D&) {}
void PlayerManager::TriggeringSegments(Collider2D&) {}
void PlayerManager::TriggeringMegnets(Collider2D&) {}
void PlayerManager::TriggeringShield(Collider2D&) {}
// With no co_await in the body, co_return is what makes this a coroutine, so the call still yields
// a Routine, one that ends without waiting.
Routine PlayerManager::DeactivateShield() { co_return; }
}  // namespace fl
