#pragma once
// Renders a looping tune from a tracker-like description on a grid of steps. Every
// line of the song repeats until the song's bars are filled, so a one-bar drum pattern
// or a two-bar bass riff is written once. The loop is seamless: notes ringing past
// the last step wrap around onto the first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace fl {

struct Song {
    std::string name;
    float bpm = 120.0f;
    int bars = 8;
    int beatsPerBar = 4;
    int stepsPerBeat = 2;

    // Note lines: whitespace-separated tokens, one per step. A note name ("C4", "F#3",
    // "Bb2") starts a note, "-" holds the sounding one, "." is silence.
    std::string lead;
    std::string bass;

    // Chord names, one per bar: root plus "", "m" or "7" ("G", "Em", "D7").
    std::vector<std::string> chords;
    // One character per step: 'x' strikes the bar's chord, '-' holds it, '.' is silence.
    std::string chordRhythm;
    // Chord notes are stacked inside the octave that starts at this note.
    std::string chordFloor = "G3";

    // One character per step: 'X' a full hit, 'x' a softer one, '.' nothing.
    std::string kick, snare, hat;

    // Instruments of the note lines: each note sets freq, start and duration; an
    // instrument with a glide keeps its end-to-start pitch ratio.
    Voice leadVoice, bassVoice, chordVoice;
    // Drum layers, played as they are at every hit.
    std::vector<Voice> kickVoices, snareVoices, hatVoices;

    Echo echo;
    float peakDb = -3.0f;
    float drive = 0.0f;
};

class SynthMusic {
public:
    // Throws std::invalid_argument for a note or chord it cannot read.
    static SoundClip Render(const Song& song);
    static float LoopSeconds(const Song& song);
    // "A4" is 440 Hz; sharps with '#', flats with 'b', octaves from 0 to 9.
    static float Frequency(std::string_view note);
};

}  // namespace fl
