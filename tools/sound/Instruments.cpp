/*
 * Renders a recipe to samples by building layers out of sweeps, noise and decaying partials and
 * mixing them. renderEffect is the outer step: renderInstrument seeds a generator from the
 * recipe's name and picks the function for its kind, then the result is looped or faded and
 * brought to its peak level. The generator is passed by reference through a whole render, so the
 * order of random draws is part of the sound: adding or moving one changes what follows it.
 */
#include "tools/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr float kPi = 3.1415927f;

// At least one sample, so signals built from it are not empty. 0.07 s at a rate of 48000 gives
// 3360.
int samplesOf(float seconds, int rate) { return std::max(1, static_cast<int>(std::lround(seconds * rate))); }

// Equal temperament: 12 steps double the frequency, and 7 steps above 440 Hz is about 659 Hz.
float semitones(float base, float steps) { return base * std::pow(2.0f, steps / 12.0f); }

Signal noise(Noise& rng, int samples) {
    Signal s(static_cast<size_t>(samples));
    for (float& x : s) x = rng.next();
    return s;
}

// A percussive envelope: a quick rise, then a fall to nothing over the length.
Envelope strike(float length, float attack = 0.002f) {
    Envelope e;
    e.attack = attack;
    // Decay and release together fill the length, so with the attack in front the release starts
    // just before the decay ends. For 0.1 s with a 0.002 s attack, the level is about 0.28 when
    // the release begins at 0.05 s, and it falls to nothing from there.
    e.decay = length * 0.5f;
    e.sustain = 0.25f;
    e.release = length * 0.5f;
    return e;
}

// A sine partial that rings out exponentially, `decay` seconds per e-fold.
Signal ring(float frequency, float decay, int samples, int rate) {
    Signal s = sweep(Wave::kSine, frequency, frequency, samples, rate);
    // With a decay of 0.35 s the level is down to about 37% after 0.35 s.
    for (size_t i = 0; i < s.size(); ++i) s[i] *= std::exp(-static_cast<float>(i) / (decay * static_cast<float>(rate)));
    Envelope e;
    e.attack = 0.002f;
    // No decay and full sustain keep this envelope at 1 between its edges, so it rounds off both
    // ends without altering the exponential fall.
    e.decay = 0.0f;
    e.sustain = 1.0f;
    e.release = 0.01f;
    applyEnvelope(s, e, rate);
    return s;
}

// A low pass whose cutoff falls from `from` to `to` Hz across the signal.
void lowPassFalling(Signal& s, float from, float to, int rate) {
    const float ratio = std::max(to, 1.0f) / std::max(from, 1.0f);
    float y = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        // The cutoff falls by equal ratios, which sounds even: from 4000 to 150 Hz it is about 775
        // Hz halfway. The coefficient has to be worked out anew per sample, while y carries on so
        // the output does not jump.
        const float cutoff = std::max(from, 1.0f) * std::pow(ratio, static_cast<float>(i) / static_cast<float>(s.size()));
        const float k = 1.0f - std::exp(-2.0f * kPi * cutoff / static_cast<float>(rate));
        s[i] = y += k * (s[i] - y);
    }
}

// Repeats `part(i)` `count` times, `step` seconds apart.
template <typename Part>
Signal repeated(int count, float step, int rate, Part part) {
    Signal out;
    // Parts are added together, so one longer than the step overlaps the next, and the result
    // grows to hold the last. A count below 1 still gives one part.
    for (int i = 0; i < std::max(count, 1); ++i) mixInto(out, part(i), samplesOf(step * static_cast<float>(i), rate));
    return out;
}

// A short falling sine with a 12 ms burst of high-passed noise on its front. The pitch is drawn
// anew for each repeat, up to 4% either way, so a series does not sound mechanical.
Signal click(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 1400.0f), len = r.number("len", 0.07f), grit = r.number("noise", 0.3f);
    const int count = static_cast<int>(r.number("count", 1.0f));
    return repeated(count, r.number("step", 0.05f), rate, [&](int) {
        // Capped so a long `len` does not turn the click into a tone. Three clicks at the default
        // step of 0.05 s and the cap of 0.06 s overlap by 0.01 s.
        const float tick = std::min(len, 0.06f);
        const float f = pitch * (1.0f + 0.04f * rng.next());
        Signal tone = sweep(Wave::kSine, f, f * 0.7f, samplesOf(tick, rate), rate);
        applyEnvelope(tone, strike(tick, 0.001f), rate);
        Signal hiss = noise(rng, samplesOf(0.012f, rate));
        highPass(hiss, pitch, rate);
        applyEnvelope(hiss, strike(0.012f, 0.0005f), rate);
        mixInto(tone, hiss, 0, grit);
        return tone;
    });
}

Signal pop(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 600.0f), len = r.number("len", 0.14f), ratio = r.number("sweep", 2.0f);
    const int n = samplesOf(len, rate);
    Signal s = sweep(Wave::kSine, pitch, pitch * ratio, n, rate);
    // Twice the pitch with the same ratio, so this layer stays an octave above the sine all
    // through the glide. It is mixed in before the envelope so that one envelope shapes both.
    mixInto(s, sweep(Wave::kTriangle, pitch * 2.0f, pitch * 2.0f * ratio, n, rate), 0, 0.25f);
    applyEnvelope(s, strike(len), rate);
    Signal burst = noise(rng, samplesOf(0.015f, rate));
    // A 15 ms burst of noise, filtered around a few times the pitch, gives the pop its attack.
    bandPassSweep(burst, pitch * 3.0f, pitch * 2.0f, 2.0f, rate);
    applyEnvelope(burst, strike(0.015f, 0.0005f), rate);
    mixInto(s, burst, 0, r.number("noise", 0.2f) * 2.0f);
    return s;
}

Signal bounce(const Recipe& r, int rate, Noise&) {
    // `sweep` is the peak as a multiple of the pitch; taking 1 off leaves the rise. At 1.5 the
    // pitch climbs by half at mid-bounce and returns.
    const float pitch = r.number("pitch", 400.0f), len = r.number("len", 0.18f), lift = r.number("sweep", 1.5f) - 1.0f;
    return repeated(static_cast<int>(r.number("count", 1.0f)), r.number("step", 0.12f), rate, [&](int i) {
        const int n = samplesOf(len, rate);
        // Later bounces start lower by 8% of the pitch: 400, 368, 336 Hz.
        const float base = pitch * (1.0f - 0.08f * static_cast<float>(i));
        Signal s(static_cast<size_t>(n));
        double phase = 0.0;
        for (int k = 0; k < n; ++k) {
            // Position from 0 to 1. The arc uses it directly and so spans any length, while along
            // * len is seconds, which holds the wobble at 18 Hz however long the bounce is.
            const float along = static_cast<float>(k) / static_cast<float>(n);
            // Up and back down, with a springy wobble: the pitch of something that bounces.
            const float f = base * (1.0f + lift * std::sin(kPi * along)) * (1.0f + 0.05f * std::sin(2.0f * kPi * 18.0f * along * len));
            // Doubling the running phase puts the sine exactly an octave above the triangle,
            // locked to it through the whole arc.
            s[static_cast<size_t>(k)] = 0.7f * waveAt(Wave::kTriangle, static_cast<float>(phase)) +
                                        0.3f * waveAt(Wave::kSine, static_cast<float>(2.0 * phase));
            phase += f / rate;
        }
        applyEnvelope(s, strike(len, 0.003f), rate);
        return s;
    });
}

Signal whoosh(const Recipe& r, int rate, Noise& rng) {
    const float len = r.number("len", 0.4f);
    Signal s = noise(rng, samplesOf(len, rate));
    bandPassSweep(s, r.number("from", 400.0f), r.number("to", 2500.0f), r.number("q", 1.5f), rate);
    Envelope e;
    // Rise and release take 90% of the length and leave a tenth at full level: for 0.4 s it rises
    // until 0.14 s and falls from 0.22 s before the end.
    e.attack = len * 0.35f;
    e.decay = 0.0f;
    e.sustain = 1.0f;
    e.release = len * 0.55f;
    applyEnvelope(s, e, rate);
    return s;
}

// Notes of a melodic recipe: semitones above its pitch, one `step` apart, the last one ringing
// on to the recipe's length.
struct Notes {
    std::vector<float> steps;
    float pitch;
    float step;
    float len;
    float startOf(size_t i) const { return step * static_cast<float>(i); }
    // Time from the start of the last note to the end, with a floor for recipes whose notes fill
    // their length. Notes at 0, 0.07 and 0.14 s in 0.6 s leave 0.46 s. It counts from the last
    // step, so there must be at least one.
    float tail() const { return std::max(len - startOf(steps.size() - 1), 0.05f); }
};

// The three numbers are the calling instrument's own defaults, used where the recipe gives none.
// The values are listed in the field order of Notes.
Notes notesOf(const Recipe& r, float pitch, float step, float len) {
    return {r.list("notes", {0.0f, 4.0f, 7.0f}), r.number("pitch", pitch), r.number("step", step), r.number("len", len)};
}

// The upper partials are not whole multiples of f, which is what makes it sound like metal, and
// they die away faster: for 0.46 s the three decays are about 0.16, 0.07 and 0.03 s.
Signal bell(float f, float length, int rate) {
    const int n = samplesOf(length, rate);
    Signal s = ring(f, length * 0.35f, n, rate);
    mixInto(s, ring(f * 2.76f, length * 0.15f, n, rate), 0, 0.35f);
    mixInto(s, ring(f * 5.4f, length * 0.07f, n, rate), 0, 0.15f);
    return s;
}

Signal chime(const Recipe& r, int rate, Noise&) {
    const Notes notes = notesOf(r, 880.0f, 0.07f, 0.6f);
    Signal out;
    // All bells get the last note's ringing time, so early ones ring on under later ones. Each is
    // 8% of full gain quieter than the one before.
    for (size_t i = 0; i < notes.steps.size(); ++i)
        mixInto(out, bell(semitones(notes.pitch, notes.steps[i]), notes.tail(), rate), samplesOf(notes.startOf(i), rate),
                1.0f - 0.08f * static_cast<float>(i));
    echo(out, 0.09f, 0.25f, rate);
    return out;
}

Signal coin(const Recipe& r, int rate, Noise& rng) {
    const Notes notes = notesOf(r, 1320.0f, 0.06f, 0.35f);
    Signal out;
    for (size_t i = 0; i < notes.steps.size(); ++i) {
        const float f = semitones(notes.pitch, notes.steps[i]);
        // Notes before the last run half a step into the next one, 0.09 s at a step of 0.06 s, so
        // the change has no gap.
        const float tail = i + 1 == notes.steps.size() ? notes.tail() : notes.step * 1.5f;
        Signal tone = sweep(Wave::kSquare, f, f, samplesOf(tail, rate), rate);
        // Takes the edge off the square wave's upper harmonics; the sine ring added next
        // strengthens the note itself.
        lowPass(tone, f * 2.0f, rate);
        mixInto(tone, ring(f, tail * 0.4f, samplesOf(tail, rate), rate), 0, 0.8f);
        applyEnvelope(tone, strike(tail, 0.001f), rate);
        mixInto(out, tone, samplesOf(notes.startOf(i), rate), 0.6f);
    }
    // The sparkle: a few tiny high grains scattered over the ring.
    for (int g = 0; g < 6; ++g) {
        Signal grain = noise(rng, samplesOf(0.008f, rate));
        highPass(grain, 6000.0f, rate);
        applyEnvelope(grain, strike(0.008f, 0.0005f), rate);
        // Maps the draw from -1..1 to 0..1 and then onto the first 70% of the length, up to 0.245
        // s for the default 0.35 s.
        const float at = (rng.next() * 0.5f + 0.5f) * notes.len * 0.7f;
        mixInto(out, grain, samplesOf(at, rate), 0.25f);
    }
    return out;
}

Signal thud(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 120.0f), len = r.number("len", 0.25f);
    const int n = samplesOf(len, rate);
    Signal s = sweep(Wave::kSine, pitch, pitch * r.number("sweep", 0.5f), n, rate);
    applyEnvelope(s, strike(len, 0.002f), rate);
    Signal body = noise(rng, n);
    // Run twice for a steeper slope, since one pole alone lets much of the hiss through.
    lowPass(body, 600.0f, rate);
    lowPass(body, 600.0f, rate);
    // The envelope is made for 60% of the length but applied to the full one, so a hold appears in
    // the middle. For 0.25 s the level is down to a quarter by about 0.076 s, stays there until
    // 0.175 s and then fades.
    applyEnvelope(body, strike(len * 0.6f, 0.001f), rate);
    mixInto(s, body, 0, r.number("noise", 0.4f) * 3.0f);
    const float metal = r.number("ring", 0.0f);
    // The metallic partial is optional and is left out when the recipe asks for no ring.
    if (metal > 0.0f) mixInto(s, ring(pitch * 4.2f, len * 0.4f, n, rate), 0, metal);
    return s;
}

Signal explosion(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 70.0f), len = r.number("len", 0.9f);
    const int n = samplesOf(len, rate);
    Signal s = noise(rng, n);
    lowPassFalling(s, r.number("bright", 4000.0f), 150.0f, rate);
    Envelope e = strike(len, 0.004f);
    // Replaces the plain strike with a higher sustain and a long release. At 0.9 s the decay ends
    // near 0.23 s and the release starts at 0.27 s, so most of the sound is a slow fade.
    e.decay = len * 0.25f;
    e.sustain = 0.4f;
    e.release = len * 0.7f;
    applyEnvelope(s, e, rate);
    // The low layer drops two octaves, from 140 to 35 Hz at the default pitch of 70.
    Signal boom = sweep(Wave::kSine, pitch * 2.0f, pitch * 0.5f, n, rate);
    applyEnvelope(boom, strike(len * 0.8f, 0.003f), rate);
    mixInto(s, boom, 0, 0.8f);
    // Comes after the mix so noise and boom repeat together; a feedback of 0 leaves the signal
    // untouched.
    echo(s, 0.11f, r.number("echo", 0.0f), rate);
    return s;
}

Signal magic(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 500.0f), len = r.number("len", 0.7f), ratio = r.number("sweep", 3.0f);
    const int n = samplesOf(len, rate);
    Signal s(static_cast<size_t>(n));
    double phase = 0.0;
    for (int k = 0; k < n; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(n);
        // The glide multiplies the pitch by the ratio over the whole length, 500 to 1500 Hz by
        // default, with a vibrato of 2% at 6 Hz.
        const float f = pitch * std::pow(ratio, along) * (1.0f + 0.02f * std::sin(2.0f * kPi * 6.0f * along * len));
        // One and a half times the phase sets the triangle a fifth above the sine.
        s[static_cast<size_t>(k)] = 0.6f * waveAt(Wave::kSine, static_cast<float>(phase)) +
                                    0.2f * waveAt(Wave::kTriangle, static_cast<float>(1.5 * phase));
        phase += f / rate;
    }
    Envelope e;
    e.attack = len * 0.15f;
    e.decay = len * 0.2f;
    e.sustain = 0.7f;
    e.release = len * 0.5f;
    applyEnvelope(s, e, rate);
    // Shimmer: short bells on a pentatonic above the sweep, at seeded times.
    static constexpr float kPentatonic[5] = {0.0f, 2.0f, 4.0f, 7.0f, 9.0f};
    // About 14 bells a second, with at least 3 for short sounds: 0.7 s gives 9.
    const int grains = std::max(3, static_cast<int>(len * 14.0f));
    for (int g = 0; g < grains; ++g) {
        const float at = (rng.next() * 0.5f + 0.5f) * len * 0.75f;
        // The factor just under 10 keeps the degree within 0 to 9, which is two octaves of the
        // five-note scale. Degree 7 is entry 2 one octave up: 4 + 12 = 16 semitones above twice
        // the pitch.
        const int degree = static_cast<int>((rng.next() * 0.5f + 0.5f) * 9.99f);
        const float f = semitones(pitch * 2.0f, kPentatonic[degree % 5] + 12.0f * static_cast<float>(degree / 5));
        mixInto(s, bell(f, 0.18f, rate), samplesOf(at, rate), 0.18f);
    }
    echo(s, 0.12f, 0.3f, rate);
    return s;
}

Signal zap(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 900.0f), len = r.number("len", 0.4f), ratio = r.number("sweep", 0.4f);
    const bool loops = r.number("loop", 0.0f) > 0.0f;
    const int n = samplesOf(len, rate);
    Signal s(static_cast<size_t>(n));
    double phase = 0.0;
    float jitter = 0.0f;
    const int hold = std::max(1, rate / 40);  // a new crackle 40 times a second
    for (int k = 0; k < n; ++k) {
        // The random pitch offset is held for a fortieth of a second, 1200 samples at 48000; a new
        // draw per sample would be heard as plain noise.
        if (k % hold == 0) jitter = rng.next();
        const float along = static_cast<float>(k) / static_cast<float>(n);
        const float f = pitch * std::pow(ratio, along) * (1.0f + 0.25f * jitter);
        // Half the phase puts the square an octave below the saw.
        s[static_cast<size_t>(k)] = 0.5f * waveAt(Wave::kSaw, static_cast<float>(phase)) +
                                    0.5f * waveAt(Wave::kSquare, static_cast<float>(0.5 * phase));
        phase += f / rate;
    }
    lowPass(s, 3200.0f, rate);
    lowPass(s, 3200.0f, rate);
    // A looping zap is left at full level with no echo, because a fade would be heard as a dip at
    // each repeat. renderEffect joins its ends.
    if (!loops) {
        applyEnvelope(s, strike(len, 0.003f), rate);
        echo(s, 0.07f, r.number("echo", 0.0f), rate);
    }
    return s;
}

Signal crack(const Recipe& r, int rate, Noise& rng) {
    const float pitch = r.number("pitch", 2500.0f), len = r.number("len", 0.3f);
    const int count = std::max(1, static_cast<int>(r.number("count", 1.0f)));
    // Starts as silence of the full length, so pieces placed later add into it.
    Signal out(static_cast<size_t>(samplesOf(len, rate)), 0.0f);
    for (int i = 0; i < count; ++i) {
        // The first snap opens the sound; further ones fall at random within the first 35% of the
        // length.
        const float at = i == 0 ? 0.0f : (rng.next() * 0.5f + 0.5f) * len * 0.35f;
        Signal snap = noise(rng, samplesOf(0.03f, rate));
        highPass(snap, pitch * 0.5f, rate);
        applyEnvelope(snap, strike(0.03f, 0.0005f), rate);
        mixInto(out, snap, samplesOf(at, rate), 1.0f - 0.15f * static_cast<float>(i));
        // The glassy ring of the broken piece.
        const float f = pitch * (1.0f + 0.3f * rng.next());
        // A later piece rings for the time that is left, so its bell ends with the sound, but not
        // for less than 0.05 s.
        const float tail = std::max(len - at, 0.05f);
        mixInto(out, bell(f, tail, rate), samplesOf(at, rate), 0.35f);
    }
    return out;
}

Signal brass(float f, float length, int rate) {
    const int n = samplesOf(length, rate);
    Signal s(static_cast<size_t>(n));
    double phase = 0.0;
    for (int k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(rate);
        // The vibrato grows from nothing to full depth over the first 0.25 s, so short notes stay
        // nearly steady.
        const float vibrato = 1.0f + 0.006f * std::sin(2.0f * kPi * 5.5f * t) * std::min(t * 4.0f, 1.0f);
        s[static_cast<size_t>(k)] = 0.6f * waveAt(Wave::kSaw, static_cast<float>(phase)) +
                                    0.4f * waveAt(Wave::kSquare, static_cast<float>(phase));
        phase += f * vibrato / rate;
    }
    // The cutoffs follow the note, so high and low notes keep a similar brightness.
    lowPass(s, f * 4.0f, rate);
    lowPass(s, f * 6.0f, rate);
    Envelope e;
    e.attack = 0.015f;
    e.decay = 0.08f;
    e.sustain = 0.7f;
    // The release is 60% of short notes but stops at 0.5 s, so a long held note keeps its body.
    e.release = std::min(length * 0.6f, 0.5f);
    applyEnvelope(s, e, rate);
    return s;
}

Signal fanfare(const Recipe& r, int rate, Noise&) {
    const Notes notes = notesOf(r, 523.0f, 0.13f, 2.0f);
    Signal out;
    // The melody loop stops before this note, which gets the chord instead. Needs at least one
    // note in the list.
    const size_t last = notes.steps.size() - 1;
    for (size_t i = 0; i < last; ++i)
        mixInto(out, brass(semitones(notes.pitch, notes.steps[i]), notes.step * 1.1f, rate), samplesOf(notes.startOf(i), rate), 0.8f);
    // The last note is held as a full chord of everything played before it, a bell on top.
    const int end = samplesOf(notes.startOf(last), rate);
    // Earlier notes return an octave lower and quieter, under the last one at its own pitch. Notes
    // 0, 4, 7 end as the chord -12, -8, 7.
    for (size_t i = 0; i <= last; ++i)
        mixInto(out, brass(semitones(notes.pitch, notes.steps[i] - (i == last ? 0.0f : 12.0f)), notes.tail(), rate), end,
                i == last ? 0.8f : 0.35f);
    mixInto(out, bell(semitones(notes.pitch, notes.steps[last] + 12.0f), notes.tail(), rate), end, 0.3f);
    echo(out, 0.1f, 0.2f, rate);
    return out;
}

Signal sad(const Recipe& r, int rate, Noise&) {
    const Notes notes = notesOf(r, 392.0f, 0.32f, 2.0f);
    Signal out;
    for (size_t i = 0; i < notes.steps.size(); ++i) {
        const bool last = i + 1 == notes.steps.size();
        // Inner notes run 5% past their step so they join; the last one takes whatever time
        // remains.
        const float length = last ? notes.tail() : notes.step * 1.05f;
        const float f = semitones(notes.pitch, notes.steps[i]);
        const int n = samplesOf(length, rate);
        Signal s(static_cast<size_t>(n));
        double phase = 0.0;
        for (int k = 0; k < n; ++k) {
            // Time within the note. The last note sinks by 6%, about a semitone, over its length
            // and the others by 1%, so the fall is clearest at the end.
            const float t = static_cast<float>(k) / static_cast<float>(rate);
            // A slow wobble and a droop: the falling "wah" of a lost round.
            const float droop = last ? std::pow(0.94f, t / std::max(length, 0.01f)) : 1.0f - 0.01f * t / std::max(length, 0.01f);
            const float wobble = 1.0f + 0.012f * std::sin(2.0f * kPi * 5.0f * t);
            s[static_cast<size_t>(k)] = 0.8f * waveAt(Wave::kTriangle, static_cast<float>(phase)) +
                                        0.2f * waveAt(Wave::kSine, static_cast<float>(2.0 * phase));
            phase += f * droop * wobble / rate;
        }
        Envelope e;
        e.attack = 0.02f;
        // Stages are shares of the note's length, so the short notes and the long last one have
        // the same shape.
        e.decay = length * 0.3f;
        e.sustain = 0.6f;
        e.release = length * 0.4f;
        applyEnvelope(s, e, rate);
        mixInto(out, s, samplesOf(notes.startOf(i), rate));
    }
    // Filtered after mixing, so the filter runs on across the joins and does not restart at every
    // note.
    lowPass(out, 2500.0f, rate);
    return out;
}

}  // namespace

Signal renderInstrument(const Recipe& r, int rate) {
    // A fresh generator per call makes the result independent of which sounds were rendered
    // before. Renaming a recipe changes its random draws.
    Noise rng(seedOf(r.name.c_str()));
    switch (r.kind) {
        case Kind::kClick: return click(r, rate, rng);
        case Kind::kPop: return pop(r, rate, rng);
        case Kind::kBounce: return bounce(r, rate, rng);
        case Kind::kWhoosh: return whoosh(r, rate, rng);
        case Kind::kChime: return chime(r, rate, rng);
        case Kind::kCoin: return coin(r, rate, rng);
        case Kind::kThud: return thud(r, rate, rng);
        case Kind::kExplosion: return explosion(r, rate, rng);
        case Kind::kMagic: return magic(r, rate, rng);
        case Kind::kZap: return zap(r, rate, rng);
        case Kind::kCrack: return crack(r, rate, rng);
        case Kind::kFanfare: return fanfare(r, rate, rng);
        case Kind::kSad: return sad(r, rate, rng);
        case Kind::kMusic: break;  // not an effect: Music.h renders it
    }
    // Music, or a kind not handled above, gives an empty signal, which renderEffect passes on as
    // it is.
    return {};
}

Signal renderEffect(const Recipe& r, int rate) {
    Signal s = renderInstrument(r, rate);
    if (s.empty()) return s;
    if (r.number("loop", 0.0f) > 0.0f) {
        // Folds the last 0.08 s into the start, so a 0.4 s loop plays for 0.32 s. One of 0.16 s or
        // less is left unjoined by makeLoop.
        makeLoop(s, samplesOf(0.08f, rate));
    } else {
        // A loop must not get these fades, since they would put a gap at its seam.
        fadeEdges(s, samplesOf(0.003f, rate));
    }
    // Comes last because the crossfade and the fades can change the loudest sample. The clamp
    // keeps the peak below full scale and above silence whatever gain the recipe gives.
    normalise(s, std::clamp(r.number("gain", kEffectPeak), 0.05f, 0.98f));
    return s;
}

}  // namespace sound
