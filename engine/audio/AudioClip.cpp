/*
 * Moves a sound into shared constant storage, and throws instead of dereferencing an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Errors.h"

namespace fl {

AudioClip::AudioClip(SoundClip sound) : sound_(std::make_shared<const SoundClip>(std::move(sound))) {}

const SoundClip& AudioClip::sound() const {
    if (!sound_) throw MissingReferenceError("audio clip not set");
    return *sound_;
}

}  // namespace fl
