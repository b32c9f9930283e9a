#pragma once
// The synthesiser's building blocks: a mono signal, oscillators, envelopes, filters and the
// finishing steps every sound goes through. Everything is a plain function of its inputs and
// an explicit seed, so a recipe renders to the same samples on every build.
#include <cstdint>
#include <vector>

namespace sound {

using Signal = std::vector<float>;

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// A small fixed-seed generator for noise and the little variations of a recipe.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float next();  // -1..1
private:
    uint32_t state_;
};

// The stable seed of a sound: its name, so two sounds of one kind still differ.
uint32_t seedOf(const char* text);

// Attack, decay to the sustain level, hold, release; times in seconds. The level is 0 at the
// first sample and 0 again at the last, so a sound shaped by it starts and ends without a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.1f;
    float level(float t, float length) const;
};

float waveAt(Wave wave, float phase);  // phase in cycles, any value

// An oscillator whose frequency glides exponentially from `from` to `to` Hz over the signal.
Signal sweep(Wave wave, float from, float to, int samples, int rate);
void applyEnvelope(Signal& s, const Envelope& e, int rate);

// One-pole filters and a resonant band pass (state-variable), cutoff in Hz; `q` above 0.5.
void lowPass(Signal& s, float cutoff, int rate);
void highPass(Signal& s, float cutoff, int rate);
void bandPassSweep(Signal& s, float from, float to, float q, int rate);

// Repeats of the signal `delay` seconds apart, each `feedback` as loud, within its length.
void echo(Signal& s, float delay, float feedback, int rate);
// Adds `part` into `into` starting `at` samples in, growing `into` when needed.
void mixInto(Signal& into, const Signal& part, int at, float gain = 1.0f);
// Scales the loudest sample to `peak`; silence stays silence.
void normalise(Signal& s, float peak);
// Short fades at both ends, a floor under any shaping that left an edge.
void fadeEdges(Signal& s, int samples);
// Crossfades the tail into the head so the signal repeats without a seam; it gets shorter
// by `overlap` samples.
void makeLoop(Signal& s, int overlap);

}  // namespace sound
