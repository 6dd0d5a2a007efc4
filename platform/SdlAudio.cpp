/*
 * Plays sound clips on numbered channels through SDL_mixer. OpenSdlAudio brings up the audio
 * subsystem and then the device, and hands back an SdlAudio that shuts both down when destroyed. A
 * clip is loaded first, which converts it to a mixer chunk and yields an id, and that id is then
 * played on a channel obtained from openChannel. Clip and channel ids are plain indexes into two
 * vectors, so entries are reused in place and never erased. Channel ids double as mixer channel
 * numbers.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

namespace fl {
namespace {

constexpr int kRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;

// Set once the device has opened and cleared by the SdlAudio destructor, so another output can be
// opened after the first is destroyed.
bool gMixerOpen = false;

// Why a clip cannot go to the mixer, or "" when it can.
std::string Unplayable(const SoundClip& s) {
    if (s.channels != 1 && s.channels != 2)
        return std::to_string(s.channels) + " channels (mono or stereo only)";
    if (s.sampleRate <= 0) return "sample rate " + std::to_string(s.sampleRate);
    if (s.samples.empty()) return "no samples";
    // With two channels, 5 samples leave a remainder of 1 and are refused; mono always passes.
    if (s.samples.size() % static_cast<size_t>(s.channels) != 0)
        return std::to_string(s.samples.size()) + " samples do not make whole stereo frames";
    return "";
}

// Our PCM goes through an in-memory WAV so that SDL converts rate and channels to the device
// format; the chunk keeps its own converted copy, so the WAV bytes may go right after.
Mix_Chunk* Convert(const SoundClip& sound, const std::string& name) {
    std::string why = Unplayable(sound);
    if (why.empty()) {
        std::vector<uint8_t> wav = WavWriter::ToBuffer(sound);
        // The final 1 makes the mixer close the memory stream itself, whether or not loading
        // succeeds.
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1))
            return chunk;
        why = Mix_GetError();
    }
    Log::Error("audio: clip '" + name + "' cannot be played: " + why);
    return nullptr;
}

class SdlAudio final : public AudioOutput {
public:
    ~SdlAudio() override {
        // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
        // that made them is closed.
        Mix_HaltChannel(-1);
        for (auto& c : clips_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gMixerOpen = false;
    }

    ClipId load(const AudioClip& clip) override {
        const auto& owner = clip.shared();
        if (!owner) throw MissingReferenceError("audio clip not set");
        forgetDroppedClips();
        // Two owners are the same when neither orders before the other. This compares control
        // blocks, so it needs no lock, and an expired entry cannot match a new clip because its
        // weak_ptr keeps the old block allocated.
        for (size_t i = 0; i < clips_.size(); ++i)
            if (!clips_[i].owner.owner_before(owner) && !owner.owner_before(clips_[i].owner))
                return clips_[i].chunk ? static_cast<ClipId>(i) : kNoClip;

        const std::string name = owner->name.empty() ? "(unnamed)" : owner->name;
        // A clip that fails stays listed, without a chunk, so it is reported only once.
        LoadedClip loaded{owner, Convert(*owner, name), name};
        // The first expired slot is reused, so the ids of clips still held do not move: with slot
        // 1 of 0 to 2 expired, the new clip becomes id 1. An id is therefore only good while its
        // clip is held.
        size_t slot = 0;
        while (slot < clips_.size() && !clips_[slot].owner.expired()) ++slot;
        if (slot == clips_.size()) clips_.emplace_back();
        clips_[slot] = std::move(loaded);
        return clips_[slot].chunk ? static_cast<ClipId>(slot) : kNoClip;
    }

    ChannelId openChannel() override {
        size_t id = 0;
        while (id < channels_.size() && channels_[id].open) ++id;
        if (id == channels_.size()) {
            channels_.emplace_back();
            // Passing -1 only asks for the current count. The mixer is grown when it has too few
            // channels and never shrunk, which would cut off the highest ones.
            if (Mix_AllocateChannels(-1) < static_cast<int>(channels_.size()))
                Mix_AllocateChannels(static_cast<int>(channels_.size()));
        }
        channels_[id] = Channel{true, 1.0f, false};
        const ChannelId ch = static_cast<ChannelId>(id);
        // A reused mixer channel still has the volume of its previous user, so it is silenced and
        // the fresh defaults are pushed to it.
        Mix_HaltChannel(ch);
        apply(ch);
        return ch;
    }

    void releaseChannel(ChannelId channel) override {
        requireOpen(channel);
        channels_[channel].open = false;
        Mix_HaltChannel(channel);
    }

    void play(ChannelId channel, ClipId clip, bool loop) override {
        requireOpen(channel);
        // An expired owner is refused even if its chunk is still there, because the next load
        // frees that chunk.
        if (clip < 0 || static_cast<size_t>(clip) >= clips_.size() || !clips_[clip].chunk ||
            clips_[clip].owner.expired())
            throw IndexError("audio clip " + std::to_string(clip) + " is not loaded");
        // A loop count of -1 repeats until halted and 0 plays once. Whatever the channel was
        // playing is replaced.
        if (Mix_PlayChannel(channel, clips_[clip].chunk, loop ? -1 : 0) < 0)
            Log::Error("audio: clip '" + clips_[clip].name + "' did not start: " + Mix_GetError());
    }

    void stop(ChannelId channel) override {
        requireOpen(channel);
        Mix_HaltChannel(channel);
    }

    bool isPlaying(ChannelId channel) const override {
        requireOpen(channel);
        return Mix_Playing(channel) != 0;
    }

    void setVolume(ChannelId channel, float volume) override {
        requireOpen(channel);
        // Stored even while muted, so unmuting brings back the latest volume.
        channels_[channel].volume = ClampVolume(volume);
        apply(channel);
    }

    void setMuted(ChannelId channel, bool muted) override {
        requireOpen(channel);
        channels_[channel].muted = muted;
        apply(channel);
    }

    float mixVolume(ChannelId channel) const override {
        requireOpen(channel);
        // Read back from the mixer, so a muted channel gives 0 and other values come in steps of
        // 1/128: 0.3 is set as 38 and returns 0.296875.
        return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
    }

private:
    struct LoadedClip {
        std::weak_ptr<const SoundClip> owner;  // expired: the slot is free
        Mix_Chunk* chunk = nullptr;            // null: the clip could not be converted
        std::string name;
    };
    struct Channel {
        bool open = false;
        float volume = 1.0f;
        bool muted = false;
    };

    void requireOpen(ChannelId channel) const {
        if (channel < 0 || static_cast<size_t>(channel) >= channels_.size() || !channels_[channel].open)
            throw IndexError("audio channel " + std::to_string(channel) + " is not open");
    }

    // Muting is the mixer volume at 0: the channel keeps running.
    void apply(ChannelId channel) {
        // Volume 0.5 becomes 64 of the mixer's 128.
        const Channel& c = channels_[channel];
        Mix_Volume(channel, c.muted ? 0 : static_cast<int>(std::lround(c.volume * MIX_MAX_VOLUME)));
    }

    // Clips nobody holds any more (an old scene's) leave the mixer.
    void forgetDroppedClips() {
        for (auto& c : clips_)
            if (c.owner.expired() && c.chunk) {
                // SDL_mixer halts any channel still playing the chunk before freeing it. The slot
                // itself stays, keeping later indexes valid.
                Mix_FreeChunk(c.chunk);
                c.chunk = nullptr;
            }
    }

    std::vector<LoadedClip> clips_;
    std::vector<Channel> channels_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio() {
    if (gMixerOpen) {
        Log::Error("audio: the sound device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
        // Copied before the subsystem is shut down, since a later SDL call may overwrite the error
        // text.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Log::Info("audio: no sound device (" + why + "), playing silently");
        return nullptr;
    }
    gMixerOpen = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("audio: ") + (driver ? driver : "?") + " driver, 44100 Hz stereo");
    return std::make_unique<SdlAudio>();
}

}  // namespace fl
