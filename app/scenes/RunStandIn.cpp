/*
 * Switches every character off before switching the chosen one on, so the camera and the globals
 * are given the one that is active.
 */
#include "app/scenes/RunStandIn.h"

#include "core/GamePreferences.h"
#include "core/TheGlobals.h"
#include "engine/Errors.h"
#include "run/CameraMove.h"

namespace fl::app {

void RunStandIn::Start() {
    for (auto& p : players) p->SetActive(false);
    GameObject& player = *At(players, GamePreferences::PlayerIndex(), "characters");
    player.SetActive(true);
    camera->GetComponent<CameraMove>()->playerTrans = &player;
    TheGlobals::player = &player;
    Invoke([] { TheGlobals::playingMode = true; }, startAfter);
}

}  // namespace fl::app
