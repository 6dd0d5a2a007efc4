// Audio sources on the SDL mixer (dummy driver) and with no sound device at all.
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "platform/SdlAudio.h"
#include "tests/support/EngineFixture.h"

namespace fl {
namespace {

// Long enough never to end while a test looks at it.
AudioClip Tone(int channels = 1) {
    SoundClip c;
    c.name = "tone";
    c.channels = channels;
    // The sample list holds the values of all channels together, so its length grows with the
    // channel count to keep 20 s of sound.
    c.samples.assign(static_cast<size_t>(20 * SoundClip::kSampleRate * channels), 1000);
    return AudioClip(std::move(c));
}

// Every test here runs on SDL's dummy driver, never a real device, whatever the machine has.
void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

// Runs sources against a real mixer on the dummy driver. The fixture owns the output and the
// engine gets only a plain pointer, so a test that closes the output early first takes it away
// from the engine.
class AudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // SDL reads the variable when audio is opened, so it has to be set beforehand.
        UseAudioDriver("dummy");
        audio = OpenSdlAudio();
        ASSERT_NE(audio, nullptr) << "the dummy audio driver did not open";
        engine.setAudio(audio.get());
    }

    // A scene of one object per name, each with a source playing `tone`.
    std::vector<AudioSource*> sources(int count, std::function<void(AudioSource&)> setUp = {}) {
        std::vector<AudioSource*> out;
        load([&](Scene& s) {
            for (int i = 0; i < count; ++i) {
                auto& src = s.CreateObject("source" + std::to_string(i)).AddComponent<AudioSource>();
                src.clip = tone;
                // Runs inside the load callback and after the clip is set, so a test can change
                // the source, clip included, before the scene has run a frame.
                if (setUp) setUp(src);
                // These pointers last only as long as the scene; another load replaces it and the
                // sources with it.
                out.push_back(&src);
            }
        });
        return out;
    }
    AudioSource& source(std::function<void(AudioSource&)> setUp = {}) { return *sources(1, setUp)[0]; }
    // Asks the mixer for the volume in force on the source's channel, which under mute differs
    // from the volume the source itself remembers.
    float heard(const AudioSource& s) const { return audio->mixVolume(s.channel()); }

    std::unique_ptr<AudioOutput> audio;
    AudioClip tone = Tone();
};

TEST_F(AudioSourceTest, PlayStartsTheClipAtTheSourceVolume) {
    AudioSource& s = source([](AudioSource& s) { s.setVolume(0.5f); });
    s.Play();
    // No frame is stepped before this: Play takes effect at once.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 1);
    EXPECT_FLOAT_EQ(heard(s), 0.5f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioSourceTest, AMutedSourceIsStillStartedAndPlaysSilently) {
    AudioSource& s = source([](AudioSource& s) { s.setMute(true); });
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 1);
    EXPECT_EQ(heard(s), 0.0f);
}

TEST_F(AudioSourceTest, MuteLeavesTheVolumeAndUnmuteBringsItBack) {
    AudioSource& s = source([](AudioSource& s) { s.loop = true; });
    s.setVolume(0.4f);
    s.Play();
    s.setMute(true);
    EXPECT_FLOAT_EQ(s.volume(), 0.4f);
    EXPECT_EQ(heard(s), 0.0f);

    // Set under mute, this has to be remembered without being heard; the later unmute must bring
    // 0.5 and not the 0.4 from before.
    s.setVolume(0.5f);  // as the menu does to the music whatever the setting
    EXPECT_EQ(heard(s), 0.0f) << "a volume change must not unmute";

    s.setMute(false);
    EXPECT_TRUE(s.isPlaying()) << "unmuting is heard mid-sound";
    EXPECT_FLOAT_EQ(heard(s), 0.5f);
}

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroToOne) {
    AudioSource& s = source();
    s.Play();
    // Pairs of the value set and the value kept. NaN needs a case of its own, as comparisons with
    // it are false and a plain clamp can let it through; here it becomes 0.
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0.25f, 0.25f}, {1, 1}, {3, 1}, {std::nanf(""), 0}};
    for (auto [in, kept] : cases) {
        s.setVolume(in);
        EXPECT_FLOAT_EQ(s.volume(), kept) << "set " << in;
        // SDL_mixer keeps volume in whole steps of 1/128, so the value read back may be off by up
        // to one step.
        EXPECT_NEAR(heard(s), kept, 1.0 / 128) << "set " << in;
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceComesAlive) {
    // One way for a source to come alive: before puts it to sleep while the scene is being built,
    // and wake undoes that afterwards. Both are empty where the load alone must start it.
    struct Case {
        const char* what;
        std::function<void(GameObject&, AudioSource&)> before, wake;
    };
    const Case cases[] = {
        {"in the scene at load", {}, {}},
        {"object activated", [](GameObject& o, AudioSource&) { o.SetActive(false); },
         [](GameObject& o, AudioSource&) { o.SetActive(true); }},
        {"parent activated", [](GameObject& o, AudioSource&) { o.parent()->SetActive(false); },
         [](GameObject& o, AudioSource&) { o.parent()->SetActive(true); }},
        {"source enabled", [](GameObject&, AudioSource& s) { s.setEnabled(false); },
         [](GameObject&, AudioSource& s) { s.setEnabled(true); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        AudioSource *music = nullptr, *effect = nullptr;
        load([&](Scene& s) {
            GameObject& parent = s.CreateObject("sound");
            music = &s.CreateObject("music", &parent).AddComponent<AudioSource>();
            effect = &s.CreateObject("effect", &parent).AddComponent<AudioSource>();
            for (AudioSource* src : {music, effect}) {
                src->clip = tone;
                src->loop = true;
                // An empty function counts as false; calling it would throw. In the parent case
                // this runs once per source on the same parent.
                if (k.before) k.before(src->gameObject(), *src);
            }
            // Set after the component was added, so the first case passes only if the source comes
            // alive later than AddComponent, once its settings are in place.
            music->playOnAwake = true;
        });
        if (k.wake) {
            EXPECT_FALSE(music->isPlaying());
            EXPECT_EQ(music->playCount(), 0);
            k.wake(music->gameObject(), *music);
        }
        // Checked straight after the wake-up, with no step in between.
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->playCount(), 1);
        EXPECT_FALSE(effect->isPlaying()) << "only sources marked play on awake start by themselves";
        step();
        EXPECT_EQ(music->playCount(), 1) << "play on awake is not every frame";
        EXPECT_TRUE(errors().empty());
    }
}

TEST_F(AudioSourceTest, GoingInactiveStopsALoopingSource) {
    const std::pair<const char*, std::function<void(AudioSource&)>> cases[] = {
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"parent deactivated", [](AudioSource& s) { s.gameObject().parent()->SetActive(false); }},
        {"source disabled", [](AudioSource& s) { s.setEnabled(false); }},
    };
    for (const auto& [what, sleep] : cases) {
        SCOPED_TRACE(what);
        AudioSource* s = nullptr;
        load([&](Scene& sc) {
            // The extra parent object gives the "parent deactivated" case something to switch off.
            s = &sc.CreateObject("music", &sc.CreateObject("sound")).AddComponent<AudioSource>();
            s->clip = tone;
            s->loop = true;
        });
        s->Play();
        step();
        ASSERT_TRUE(s->isPlaying());
        sleep(*s);
        // The sound must stop within the call itself. A looping source would otherwise never end
        // by itself.
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioSourceTest, EverySourceHasAChannelOfItsOwn) {
    // More than SDL_mixer's eight channels to start with.
    auto all = sources(24, [](AudioSource& s) { s.loop = true; });
    std::set<AudioOutput::ChannelId> channels;
    for (AudioSource* s : all) {
        s->Play();
        channels.insert(s->channel());
    }
    // A set drops duplicates, so 24 entries mean that no two sources share a channel. The loop
    // after it checks that no later start cut off an earlier one.
    EXPECT_EQ(channels.size(), all.size());
    for (AudioSource* s : all) EXPECT_TRUE(s->isPlaying()) << s->gameObject().name();
}

TEST_F(AudioSourceTest, DestroyingTheObjectGivesItsChannelBack) {
    auto two = sources(2, [](AudioSource& s) { s.loop = true; });
    for (AudioSource* s : two) s->Play();
    // Read now, because the source is gone once the destroy has gone through.
    AudioOutput::ChannelId freed = two[0]->channel();
    scene().Destroy(two[0]->gameObject());
    step();
    EXPECT_TRUE(two[1]->isPlaying()) << "the other source plays on";

    auto& late = scene().CreateObject("late").AddComponent<AudioSource>();
    late.clip = tone;
    late.Play();
    // The new source gets the very channel that was given up, which shows that channels are reused
    // after their source is destroyed.
    EXPECT_EQ(late.channel(), freed);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioSourceTest, AnOutputClosedFirstLeavesSourcesSilent) {
    AudioSource& s = source([](AudioSource& s) { s.loop = true; });
    s.Play();
    // The engine lets go of the output before it is closed, so it is not left with a pointer to a
    // deleted object.
    engine.setAudio(nullptr);
    audio.reset();

    EXPECT_FALSE(s.isPlaying());
    s.setVolume(0.3f);
    s.setMute(true);
    s.Play();
    s.Stop();
    // One start before the output closed and one after: Play is counted even when nothing can be
    // heard.
    EXPECT_EQ(s.playCount(), 2);
    scene().Destroy(s.gameObject());
    step();
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioSourceTest, PlayIsRefusedWhenNothingCanStart) {
    const std::pair<const char*, std::function<void(AudioSource&)>> cases[] = {
        {"inactive", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"no clip", [](AudioSource& s) { s.clip = AudioClip(); }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        AudioSource& s = source();
        spoil(s);
        // Cleared after the source is spoilt, so the one error found below comes from Play.
        log.clear();
        s.Play();
        // Unlike a start without a sound device, a refused start is not counted.
        EXPECT_EQ(s.playCount(), 0);
        EXPECT_FALSE(s.isPlaying());
        ASSERT_EQ(errors().size(), 1u);
        // The message must name the object; a single source is numbered from zero, hence source0.
        EXPECT_NE(errors()[0].find("'source0'"), std::string::npos) << errors()[0];
    }
}

TEST_F(AudioSourceTest, AClipTheMixerRejectsStopsTheSourceAndIsReportedOnce) {
    AudioSource& s = source([](AudioSource& s) { s.loop = true; });
    s.Play();
    SoundClip broken;
    broken.name = "broken";
    // Three channels is the layout the mixer turns down; 300 samples divide evenly among them.
    broken.channels = 3;
    broken.samples.assign(300, 0);
    // Swapped in while the good clip is still looping, so the failed start also has to silence the
    // old sound.
    s.clip = AudioClip(broken);
    s.Play();
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 3);
    // All three starts were counted, yet the two failed ones give a single log line, so a clip
    // started often does not flood the log.
    EXPECT_EQ(log.countContaining("'broken'"), 1);
}

// No sound device: the game runs on with every source silent.
class SilentAudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // No driver has this name, so opening fails and gives null. The variable is put back at
        // once because it belongs to the whole process and later tests would inherit it.
        UseAudioDriver("frostlark-no-such-driver");
        audio = OpenSdlAudio();
        UseAudioDriver("dummy");
        ASSERT_EQ(audio, nullptr);
        engine.setAudio(audio.get());
        // Drops whatever the failed opening logged, so the empty log checked at the end of the
        // test speaks for the sources alone.
        log.clear();
    }
    std::unique_ptr<AudioOutput> audio;
};

TEST_F(SilentAudioSourceTest, SourcesKeepTheirStateAndCountEveryStart) {
    AudioSource *music = nullptr, *effect = nullptr;
    load([&](Scene& s) {
        music = &s.CreateObject("music").AddComponent<AudioSource>();
        effect = &s.CreateObject("effect").AddComponent<AudioSource>();
        music->clip = effect->clip = Tone();
        music->playOnAwake = music->loop = true;
    });
    // This start came from play on awake during the load; nothing has called Play yet.
    EXPECT_EQ(music->playCount(), 1);

    effect->setMute(true);
    effect->setVolume(0.4f);
    effect->Play();
    effect->Play();
    EXPECT_EQ(effect->playCount(), 2);
    EXPECT_TRUE(effect->mute());
    EXPECT_FLOAT_EQ(effect->volume(), 0.4f);
    EXPECT_FALSE(effect->isPlaying());
    // Without an output no channel is ever handed out, and -1 stands for having none.
    EXPECT_EQ(effect->channel(), -1);

    music->gameObject().SetActive(false);
    scene().Destroy(effect->gameObject());
    step();
    // Looks at all log lines and not only errors: starting, switching off and destroying silent
    // sources must go by without a word.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace fl
