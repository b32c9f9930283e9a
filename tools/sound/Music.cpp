#include "tools/sound/Music.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// C major: I - vi - IV - V, one chord a bar; roots as semitones above C.
struct Chord {
    int root;
    int third;
    int fifth;
};
constexpr Chord kChords[4] = {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}};

// The tune over four bars in eighths: semitones above C5, kRest for silence, kHold to carry
// the note before. It is played twice with the answer phrase the second time.
constexpr int kRest = -100;
constexpr int kHold = -99;
constexpr int kTune[2][32] = {
    {7, kHold, 4, 7, 9, kHold, 7, kRest, 4, kHold, 2, 4, 0, kHold, kRest, kRest,
     5, kHold, 4, 5, 9, kHold, 7, 5, 7, kHold, 4, 2, 2, kHold, kRest, kRest},
    {7, kHold, 4, 7, 12, kHold, 11, 9, 9, kHold, 7, 4, 4, kHold, kRest, 2,
     5, 4, 2, 4, 9, 7, 5, 2, 0, kHold, kHold, kHold, kRest, kRest, kRest, kRest},
};

float noteFrequency(int semitonesAboveC4) { return 261.63f * std::pow(2.0f, static_cast<float>(semitonesAboveC4) / 12.0f); }

int samplesOf(double seconds, int rate) { return std::max(1, static_cast<int>(std::lround(seconds * rate))); }

// Writes `part` at `at`, wrapping whatever runs past the end of the loop back to its start.
void mixWrapped(Signal& loop, const Signal& part, int at, float gain) {
    const size_t n = loop.size();
    for (size_t i = 0; i < part.size(); ++i) loop[(static_cast<size_t>(at) + i) % n] += gain * part[i];
}

Signal voice(Wave wave, float f, double seconds, int rate, const Envelope& e, float brightness) {
    Signal s = sweep(wave, f, f, samplesOf(seconds, rate), rate);
    if (brightness > 0.0f) lowPass(s, f * brightness, rate);
    applyEnvelope(s, e, rate);
    return s;
}

Envelope pluck(double seconds) {
    Envelope e;
    e.attack = 0.005f;
    e.decay = static_cast<float>(seconds) * 0.4f;
    e.sustain = 0.35f;
    e.release = static_cast<float>(seconds) * 0.5f;
    return e;
}

Signal kick(int rate) {
    Signal s = sweep(Wave::kSine, 140.0f, 45.0f, samplesOf(0.18, rate), rate);
    Envelope e = pluck(0.18);
    e.attack = 0.002f;
    applyEnvelope(s, e, rate);
    return s;
}

Signal hiss(Noise& rng, double seconds, float cutoff, int rate) {
    Signal s(static_cast<size_t>(samplesOf(seconds, rate)));
    for (float& x : s) x = rng.next();
    highPass(s, cutoff, rate);
    Envelope e = pluck(seconds);
    e.attack = 0.001f;
    e.sustain = 0.1f;
    applyEnvelope(s, e, rate);
    return s;
}

}  // namespace

Signal renderMusic(const Recipe& r, int rate) {
    const double beat = 60.0 / std::clamp(r.number("tempo", 112.0f), 60.0f, 200.0f);
    const int bars = std::clamp(static_cast<int>(r.number("bars", 16.0f)), 4, 64);
    const double bar = beat * 4.0;
    Signal loop(static_cast<size_t>(samplesOf(bar * bars, rate)), 0.0f);
    Noise rng(seedOf(r.name.c_str()));
    const Signal kickSound = kick(rate);
    for (int b = 0; b < bars; ++b) {
        const Chord& chord = kChords[b % 4];
        const double start = bar * b;
        // Bass: root on the beat, fifth on the off-beat of beat 3, an octave below the chords.
        for (int q = 0; q < 4; ++q) {
            const int note = (q == 2 ? chord.fifth : chord.root) - 24;
            mixWrapped(loop, voice(Wave::kTriangle, noteFrequency(note), beat * 0.9, rate, pluck(beat * 0.9), 0.0f),
                       samplesOf(start + beat * q, rate), 0.55f);
        }
        // Chords: soft stabs on the off-beats.
        for (int e = 1; e < 8; e += 2)
            for (int tone : {chord.root, chord.third, chord.fifth})
                mixWrapped(loop, voice(Wave::kSquare, noteFrequency(tone), beat * 0.4, rate, pluck(beat * 0.4), 3.0f),
                           samplesOf(start + beat * 0.5 * e, rate), 0.07f);
        // Drums, lighter in the first bars of every eight so the loop breathes.
        const bool light = b % 8 < 2;
        for (int q = 0; q < 4; ++q) {
            const int at = samplesOf(start + beat * q, rate);
            if (q % 2 == 0) mixWrapped(loop, kickSound, at, light ? 0.35f : 0.6f);
            else mixWrapped(loop, hiss(rng, 0.12, 1800.0f, rate), at, light ? 0.1f : 0.18f);
        }
        for (int e = 0; e < 8; ++e)
            mixWrapped(loop, hiss(rng, 0.04, 7000.0f, rate), samplesOf(start + beat * 0.5 * e, rate), e % 2 ? 0.06f : 0.1f);
        // Melody from the third bar of each eight on (the first two only set the groove), then
        // every bar of the phrase.
        if (b % 8 < 2 && b < 8) continue;
        const int* phrase = kTune[(b / 4) % 2];
        for (int e = 0; e < 8; ++e) {
            const int note = phrase[(b % 4) * 8 + e];
            if (note == kRest || note == kHold) continue;
            int length = 1;
            while ((b % 4) * 8 + e + length < 32 && phrase[(b % 4) * 8 + e + length] == kHold) ++length;
            const double seconds = beat * 0.5 * length;
            Signal s = voice(Wave::kTriangle, noteFrequency(note + 12), seconds, rate, pluck(seconds), 0.0f);
            mixInto(s, voice(Wave::kSine, noteFrequency(note + 24), seconds, rate, pluck(seconds * 0.5), 0.0f), 0, 0.25f);
            mixWrapped(loop, s, samplesOf(start + beat * 0.5 * e, rate), 0.45f);
        }
    }
    // A little room around everything, wrapped like the notes.
    Signal wet = loop;
    const int delay = samplesOf(beat * 0.75, rate);
    for (int pass = 0; pass < 3; ++pass) {
        Signal shifted(loop.size());
        for (size_t i = 0; i < loop.size(); ++i) shifted[(i + static_cast<size_t>(delay) * (pass + 1)) % loop.size()] = loop[i];
        lowPass(shifted, 2500.0f, rate);
        for (size_t i = 0; i < loop.size(); ++i) wet[i] += shifted[i] * 0.18f / static_cast<float>(pass + 1);
    }
    normalise(wet, std::clamp(r.number("gain", kMusicPeak), 0.05f, 0.9f));
    return wet;
}

}  // namespace sound
