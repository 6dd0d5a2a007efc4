#pragma once
// A sound as sources hold it: a shared, read-only SoundClip. Copies share the samples, and an
// output converts a clip once however many sources play it. A default clip is empty.
#include <memory>

#include "engine/audio/SoundClip.h"

namespace fl {

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(SoundClip sound);

    explicit operator bool() const { return sound_ != nullptr; }
    // Raises MissingReferenceError when empty.
    const SoundClip& sound() const;
    // The same for every copy: how an output recognises a clip it has already converted.
    const std::shared_ptr<const SoundClip>& shared() const { return sound_; }

private:
    std::shared_ptr<const SoundClip> sound_;
};

}  // namespace fl
