/*
 * Expands a song's text patterns into one flat list of voices on a step grid and passes that patch
 * to the synth for mixing. Render checks tempo and grid first, because the arranger divides by
 * them. Bass, lead, chords and drums are then laid one after another, all appending to the same
 * voice list. A symbol that cannot be read throws while the patch is being built, so nothing is
 * rendered from a half-read song. Pitches stay MIDI numbers until a voice needs Hz.
 */
#include "engine/audio/SynthMusic.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace fl {
namespace {

int PitchClass(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// Reads "C", "F#", "Bb" off the front of text: semitones above C (Cb is -1, B# is 12)
// and how many characters it took. False when text does not start with a note letter.
bool ReadRoot(std::string_view text, int& semitone, size_t& used) {
    if (text.empty() || PitchClass(text[0]) < 0) return false;
    semitone = PitchClass(text[0]);
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return true;
}

int MidiNote(std::string_view note) {
    int semitone = 0;
    size_t used = 0;
    // The size test comes before note[used] is read and demands exactly one digit after the root,
    // so both "C" and "C10" throw.
    if (!ReadRoot(note, semitone, used) || note.size() != used + 1 || note[used] < '0' || note[used] > '9')
        throw std::invalid_argument("Unknown note \"" + std::string(note) + "\"");
    // Octave -1 starts at 0, hence the + 1: "A4" gives 12 * 5 + 9 = 69. The accidental is added
    // last and may cross the octave, so "Cb4" is 59, the same as "B3".
    return 12 * (note[used] - '0' + 1) + semitone;
}

float MidiFrequency(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

std::vector<int> ChordNotes(const std::string& name, int floor) {
    int root = 0;
    size_t used = 0;
    std::vector<int> intervals;
    if (ReadRoot(name, root, used)) {
        std::string_view quality = std::string_view(name).substr(used);
        if (quality.empty()) intervals = {0, 4, 7};
        else if (quality == "m") intervals = {0, 3, 7};
        else if (quality == "7") intervals = {0, 4, 7, 10};
    }
    // The list is still empty after a bad root as well as after an unknown suffix, so this one
    // check catches both.
    if (intervals.empty()) throw std::invalid_argument("Unknown chord \"" + name + "\"");
    std::vector<int> notes;
    // The second modulo keeps the remainder in 0..11 when root + iv is below floor, so the notes
    // land in floor..floor + 11. With floor 55, "C" gives 60, 64 and 55: the fifth folds down, and
    // the notes are not in rising order.
    for (int iv : intervals) notes.push_back(floor + ((root + iv - floor) % 12 + 12) % 12);
    return notes;
}

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

class Arranger {
public:
    explicit Arranger(const Song& song)
        : song_(song),
          stepSeconds_(60.0f / song.bpm / static_cast<float>(song.stepsPerBeat)),
          stepsPerBar_(song.beatsPerBar * song.stepsPerBeat),
          steps_(song.bars * stepsPerBar_) {}

    SynthPatch patch() {
        SynthPatch p;
        p.name = song_.name;
        p.echo = song_.echo;
        p.peakDb = song_.peakDb;
        p.drive = song_.drive;
        p.stereo = true;
        p.loopLength = static_cast<float>(steps_) * stepSeconds_;
        // The helpers below append through this pointer, so it must be set before the first of
        // them runs. It aims at the local patch and must not be used once patch() has returned.
        voices_ = &p.voices;
        line(song_.bass, song_.bassVoice);
        line(song_.lead, song_.leadVoice);
        chords();
        drum(song_.kick, song_.kickVoices);
        drum(song_.snare, song_.snareVoices);
        drum(song_.hat, song_.hatVoices);
        return p;
    }

private:
    void note(const Voice& instrument, float freq, int from, int to) {
        Voice v = instrument;
        v.start = static_cast<float>(from) * stepSeconds_;
        // The release is added on top of the held steps, so the fade starts where the next step
        // does instead of shortening the note. Two steps of 0.25 s with a release of 0.05 s make a
        // voice of 0.55 s.
        v.duration = static_cast<float>(to - from) * stepSeconds_ + instrument.env.release;
        v.freq = freq;
        // Keeps the glide's ratio: an instrument going from 440 to 220 ends at 440 when played at
        // 880. A freqEnd of 0 stays 0, which means no glide.
        if (instrument.freqEnd > 0.0f) v.freqEnd = freq * instrument.freqEnd / instrument.freq;
        voices_->push_back(v);
    }

    void line(const std::string& text, const Voice& instrument) {
        const std::vector<std::string> tokens = Tokens(text);
        if (tokens.empty()) return;
        float freq = 0.0f;
        int from = -1;
        // A note is written only once its end is known. With nothing open (from is -1) this does
        // nothing, so rests in a row are harmless. "C4 - . E4" over four steps gives C4 from 0 to
        // 2 and E4 from 3 to 4.
        auto close = [&](int to) {
            if (from >= 0) note(instrument, freq, from, to);
            from = -1;
        };
        for (int s = 0; s < steps_; ++s) {
            const std::string& t = tokens[s % tokens.size()];
            // A hold also carries a note over the point where the line repeats; with no note open
            // it is silence.
            if (t == "-") continue;
            close(s);
            if (t == ".") continue;
            freq = MidiFrequency(MidiNote(t));
            from = s;
        }
        // Without this the note still open at the end of the loop would be lost.
        close(steps_);
    }

    void chords() {
        const std::string& rhythm = song_.chordRhythm;
        if (rhythm.empty() || song_.chords.empty()) return;
        const int floor = MidiNote(song_.chordFloor);
        std::vector<std::vector<int>> bars;
        for (const std::string& name : song_.chords) bars.push_back(ChordNotes(name, floor));
        const std::vector<int>* struck = nullptr;
        int from = -1;
        auto close = [&](int to) {
            if (from >= 0)
                for (int n : *struck) note(song_.chordVoice, MidiFrequency(n), from, to);
            from = -1;
        };
        for (int s = 0; s < steps_; ++s) {
            char c = rhythm[s % rhythm.size()];
            if (c == '-') continue;
            close(s);
            if (c == '.') continue;
            if (c != 'x') throw std::invalid_argument(std::string("Unknown chord step '") + c + "'");
            // The chord is picked by the bar of the strike and kept through holds, even across a
            // bar line. With 8 steps per bar and 4 chords, step 40 is in bar 5 and takes chord 1.
            // The pointer stays valid because bars no longer grows here.
            struck = &bars[(s / stepsPerBar_) % bars.size()];
            from = s;
        }
        close(steps_);
    }

    void drum(const std::string& pattern, const std::vector<Voice>& layers) {
        if (pattern.empty()) return;
        for (int s = 0; s < steps_; ++s) {
            char c = pattern[s % pattern.size()];
            if (c == '.') continue;
            if (c != 'x' && c != 'X') throw std::invalid_argument(std::string("Unknown drum step '") + c + "'");
            for (Voice v : layers) {
                // The layer's own start is kept as a delay after the hit, so layers can be
                // staggered.
                v.start += static_cast<float>(s) * stepSeconds_;
                if (c == 'x') v.volume *= 0.6f;
                voices_->push_back(v);
            }
        }
    }

    // Members are initialised in this order, and steps_ is computed from stepsPerBar_, so it has
    // to stay below it. The song is held by reference and must outlive the arranger.
    const Song& song_;
    float stepSeconds_;
    int stepsPerBar_;
    int steps_;
    std::vector<Voice>* voices_ = nullptr;
};

}  // namespace

float SynthMusic::Frequency(std::string_view note) { return MidiFrequency(MidiNote(note)); }

float SynthMusic::LoopSeconds(const Song& song) {
    // Equals the loopLength set in patch(), up to rounding, because stepsPerBeat cancels out: 8
    // bars of 4 beats at 120 bpm last 16 s.
    return 60.0f / song.bpm * static_cast<float>(song.bars * song.beatsPerBar);
}

SoundClip SynthMusic::Render(const Song& song) {
    if (song.bpm <= 0.0f || song.bars <= 0 || song.beatsPerBar <= 0 || song.stepsPerBeat <= 0)
        throw std::invalid_argument("Song \"" + song.name + "\" needs a positive tempo and grid");
    return Synth::Render(Arranger(song).patch());
}

}  // namespace fl
