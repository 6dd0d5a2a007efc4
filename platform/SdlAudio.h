#pragma once
// The SDL_mixer audio output: 44100 Hz stereo, one mixer channel per audio source.
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace fl {

// Opens the sound device. Without one (no audio driver, or the device refuses to open) it logs
// one line and returns nullptr: the game then runs silently. The mixer is one per process, so
// a second output cannot be open at the same time. Close the output before SDL is shut down.
std::unique_ptr<AudioOutput> OpenSdlAudio();

}  // namespace fl
