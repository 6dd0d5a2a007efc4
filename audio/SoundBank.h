#pragma once
// The game's sounds, made in code at start-up: eight effects and the music loop.
#include <vector>

#include "engine/audio/SoundClip.h"

namespace fl {

// In the order of the sound manager's effect sources: 0 click, 1 gem, 2 segment (trail
// piece), 3 crash, 4 shield_hit, 5 unlock, 6 refused, 7 powerup.
std::vector<SoundClip> MakeEffectClips();
// "music": a looping winter tune.
SoundClip MakeMusicClip();

}  // namespace fl
