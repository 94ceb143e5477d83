/*
 * Renders a recipe into one channel of float samples in [-1, 1]. Render sizes a silent clip with
 * SampleCount, then RenderPart makes each play of each part in a buffer of its own, first the raw
 * wave (Source), then filters, envelope and tremolo (Shape), and adds it at its offset. Echo,
 * gain, normalisation and clamping then run over the finished mix, in that order. The calls share
 * only the sine table, which is read-only once built. Many ranges are clamped here again, so a
 * recipe that did not come through the reader is held to them too.
 */
#include "engine/audio/synth/SoundSynth.h"

#include "engine/audio/synth/SoundRecipeLimits.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ng {
namespace {

constexpr float TwoPi = 2.0f * Mathf::Pi;

// The fractional part. std::floor is a library call on the baseline x86-64 target, and
// this runs several times per sample.
inline float Fraction(float value) {
    // The cast cuts towards zero, so a negative value needs one less: -0.25 gives whole 0, then
    // -1, and the result is 0.75. The value must fit an int.
    int whole = static_cast<int>(value);
    if (value < static_cast<float>(whole)) --whole;
    return value - static_cast<float>(whole);
}

// Start-up makes every built-in sound, so the oscillators read a table instead of calling
// sin once per sample (the debug build runs the same code).
class SineTable {
public:
    // One more entry than this is stored, closing the circle, so that interpolation can read index
    // + 1 without wrapping.
    static constexpr int Size = 4096;
    SineTable() {
        for (int i = 0; i <= Size; ++i) values[i] = std::sin(TwoPi * static_cast<float>(i) / Size);
    }
    // phase in turns; any value, wrapped.
    float At(float phase) const {
        float position = Fraction(phase) * Size;
        int index = static_cast<int>(position);
        // A tiny negative phase rounds up to a fraction of exactly 1, which puts the index at
        // 4096. Stepping back one entry makes `fraction` 1 and reads the last value instead of
        // running past the table.
        if (index >= Size) index = Size - 1;
        float fraction = position - static_cast<float>(index);
        return values[index] + (values[index + 1] - values[index]) * fraction;
    }

private:
    std::array<float, Size + 1> values{};
};

// Built on the first call, and the language makes that first call thread-safe. Loops such as the
// one in Oscillate keep the reference rather than asking for it at each sample.
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// A small generator with a fixed algorithm, so the noise is the same on every platform.
class Noise {
public:
    // A state of 0 would stay 0 through every shift and give a constant -1, so a zero seed is
    // swapped for a fixed non-zero one.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1; rounding to float can reach both ends.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state;
};

// Holds the running state of one filter over one buffer. HighPass advances the same state as
// LowPass, so one object must serve only one of the two.
struct OnePole {
    float coefficient = 0;
    float state = 0;
    OnePole(float cutoff, float sampleRate) {
        // The share of the gap to the input closed at each sample: 1000 Hz at 22050 Hz gives about
        // 0.25. The cut-off is held just under half the sample rate. With no cut-off the
        // coefficient stays 0 and LowPass would return only silence, so callers ask Active first.
        if (cutoff > 0) coefficient = 1.0f - std::exp(-TwoPi * std::min(cutoff, sampleRate * 0.49f) / sampleRate);
    }
    bool Active() const { return coefficient > 0; }
    float LowPass(float x) { return state += coefficient * (x - state); }
    float HighPass(float x) { return x - LowPass(x); }
};

// A band-pass resonance with unit gain at its centre.
struct Resonator {
    float b0 = 0, a1 = 0, a2 = 0, gain = 1;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Resonator(float centre, float width, float sampleRate, float level) : gain(level) {
        // At 22050 Hz the upper bound is 9922.5 Hz, so a formant written as 12000 Hz resonates
        // there instead.
        float f = Mathf::Clamp(centre, 20.0f, sampleRate * 0.45f);
        float w0 = TwoPi * f / sampleRate;
        // Centre over width: 700 Hz with a width of 100 gives 7. A higher value rings longer and
        // narrower.
        float q = std::max(f / std::max(width, 1.0f), 0.5f);
        float alpha = std::sin(w0) / (2 * q);
        float a0 = 1 + alpha;
        // Dividing by a0 here spares Process a division per sample. The input weights are b0, 0
        // and -b0, which is why Process needs only x - x2.
        b0 = alpha / a0;
        a1 = -2 * std::cos(w0) / a0;
        a2 = (1 - alpha) / a0;
    }
    float Process(float x) {
        float y = b0 * (x - x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        // The gain is applied on the way out and not to the stored y1, so a formant's level does
        // not alter its resonance.
        return y * gain;
    }
};

// The envelope in sample counts, worked out once per part rather than per sample.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& envelope, int count, float sampleRate) : total(count), sustain(envelope.sustain) {
        float attack = std::max(envelope.attack, 0.0f);
        float release = std::max(envelope.release, 0.0f);
        const float duration = static_cast<float>(count) / sampleRate;
        // An attack of 0.3 s and a release of 0.1 s in a part of 0.2 s are halved to 0.15 s and
        // 0.05 s. The decay is not squeezed; it may run into the release.
        if (attack + release > duration && attack + release > 0) {
            const float scale = duration / (attack + release); // a short part keeps the shape, squeezed
            attack *= scale;
            release *= scale;
        }
        attackEnd = static_cast<int>(attack * sampleRate);
        decayEnd = attackEnd + static_cast<int>(std::max(envelope.decay, 0.0f) * sampleRate);
        releaseStart = total - static_cast<int>(release * sampleRate);
        // An empty stage gets a slope of 0 to avoid dividing by zero. At never uses that slope, as
        // no sample falls inside the stage.
        attackSlope = attackEnd > 0 ? 1.0f / static_cast<float>(attackEnd) : 0.0f;
        decaySlope = decayEnd > attackEnd ? (1 - sustain) / static_cast<float>(decayEnd - attackEnd) : 0.0f;
        releaseSlope = total > releaseStart ? 1.0f / static_cast<float>(total - releaseStart) : 0.0f;
    }

    float At(int i) const {
        float level = i < attackEnd ? static_cast<float>(i) * attackSlope
                      : i < decayEnd ? 1 - static_cast<float>(i - attackEnd) * decaySlope
                                     : sustain;
        // The release scales whatever level has been reached, so one that begins during the decay
        // or attack causes no jump. Its factor is 1 at releaseStart and 1 / length at the last
        // sample.
        if (i >= releaseStart) level *= static_cast<float>(total - i) * releaseSlope;
        return level;
    }

private:
    int total;
    float sustain;
    int attackEnd = 0;
    int decayEnd = 0;
    int releaseStart = 0;
    float attackSlope = 0;
    float decaySlope = 0;
    float releaseSlope = 0;
};

// Rosenberg-style glottal pulse: open for part of each period, closed for the rest.
float GlottalPulse(float phase) {
    // The open 0.6 of a period is stretched over half a sine turn, so phase 0.3 is the peak of 1.
    // Squaring makes both ends meet the closed stretch without a corner.
    constexpr float open = 0.6f;
    if (phase >= open) return 0;
    float s = Sine().At(0.5f * phase / open);
    return s * s;
}

// The source of one pass of a part, sample by sample, into `buffer`. Each pass step
// (source, filters, envelope, tremolo) is its own tight loop: start-up makes every sound,
// and loops that do one thing run several times faster than one loop doing all.
struct Sweep {
    // RenderPart sets both ends in Hz, equal when the pitch is steady. `exponential` requires both
    // to be above 0, since the ratio divides by the start.
    float start;
    float end;
    bool exponential;
};

template <typename Shape>
void Oscillate(std::vector<float>& buffer, const SoundPart& part, Sweep sweep, float sampleRate, Shape&& shape) {
    // The buffer's size sets the length and must not be 0, as both sweep steps divide by it;
    // RenderPart returns early before that can happen.
    const size_t count = buffer.size();
    const float perSample = 1.0f / sampleRate;
    // Going from 440 to 880 Hz, the exponential sweep is at about 622 Hz halfway, half the musical
    // distance, where a linear one is at 660 Hz.
    const float ratio = sweep.exponential ? std::pow(sweep.end / sweep.start, 1.0f / static_cast<float>(count)) : 1.0f;
    const float step = sweep.exponential ? 0.0f : (sweep.end - sweep.start) / static_cast<float>(count);
    const SineTable& sine = Sine();
    const float vibratoDepth = part.vibrato.depth;
    const float vibratoTurns = part.vibrato.rate * perSample; // vibrato turns per sample
    float frequency = sweep.start;
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        buffer[i] = shape(phase);
        // Vibrato bends a copy, so the wobble does not build up in the sweep's own frequency.
        float current = frequency;
        if (vibratoDepth > 0) current *= 1 + vibratoDepth * sine.At(vibratoTurns * static_cast<float>(i));
        phase += current * perSample;
        // Keeps the phase in the single turn the wave shapes expect. One sample can add more than
        // a turn, as 20000 Hz at a rate of 8000 Hz adds 2.5, so subtracting 1 would not do.
        if (phase >= 1) phase = Fraction(phase);
        frequency = sweep.exponential ? frequency * ratio : frequency + step;
    }
}

// The two noise waves ignore the sweep, and the seed matters only to them and to a voice's breath.
void Source(std::vector<float>& buffer, const SoundPart& part, Sweep sweep, uint32_t seed, float sampleRate) {
    const SineTable& sine = Sine();
    Noise noise(seed);
    switch (part.waveform) {
    case Waveform::Sine: return Oscillate(buffer, part, sweep, sampleRate, [&](float phase) { return sine.At(phase); });
    case Waveform::Square: {
        const float duty = part.dutyCycle;
        return Oscillate(buffer, part, sweep, sampleRate, [duty](float phase) { return phase < duty ? 1.0f : -1.0f; });
    }
    case Waveform::Saw: return Oscillate(buffer, part, sweep, sampleRate, [](float phase) { return 2 * phase - 1; });
    case Waveform::Triangle:
        return Oscillate(buffer, part, sweep, sampleRate, [](float phase) { return 1 - 4 * std::fabs(phase - 0.5f); });
    case Waveform::WhiteNoise:
        for (float& sample : buffer) sample = noise.Next();
        return;
    case Waveform::BrownNoise: {
        // A leaky running sum of white noise: its energy sits in the low rumble.
        float brown = 0;
        // The 0.98 is the leak: it keeps the sum within 10 either way, where a plain running sum
        // would wander off without bound.
        for (float& sample : buffer) sample = (brown = 0.98f * brown + 0.2f * noise.Next()) * 1.5f;
        return;
    }
    case Waveform::Voice: {
        const float breath = Mathf::Clamp01(part.breath);
        Oscillate(buffer, part, sweep, sampleRate, [&](float phase) {
            // The pulse averages 0.5 over its open 0.6, so 0.3 over a period. Doubling it and
            // taking away 0.6 centres the buzz on zero.
            return (1 - breath) * (2 * GlottalPulse(phase) - 0.6f) + breath * noise.Next();
        });
        if (part.formants.empty()) return;
        std::vector<float> voiced(buffer.size(), 0.0f);
        for (size_t f = 0; f < part.formants.size(); ++f) {
            // Each formant filters the same raw source and the results are summed. Levels fall as
            // 2, 1, 0.67 and so on, so the order of the list matters: the first is the loudest.
            Resonator formant(part.formants[f], part.formantWidth, sampleRate, 2.0f / static_cast<float>(f + 1));
            for (size_t i = 0; i < buffer.size(); ++i) voiced[i] += formant.Process(buffer[i]);
        }
        buffer.swap(voiced);
        return;
    }
    }
}

// The filters run before the envelope, so whatever they smear towards the part's end is still
// faded out. Each call builds fresh filters, and no state leaks from one play to the next.
void Shape(std::vector<float>& buffer, const SoundPart& part, float sampleRate) {
    if (OnePole low(part.lowPass, sampleRate); low.Active()) {
        for (float& sample : buffer) sample = low.LowPass(sample);
    }
    if (OnePole high(part.highPass, sampleRate); high.Active()) {
        for (float& sample : buffer) sample = high.HighPass(sample);
    }
    const int count = static_cast<int>(buffer.size());
    const EnvelopeShape envelope(part.envelope, count, sampleRate);
    for (int i = 0; i < count; ++i) buffer[i] *= envelope.At(i);
    if (part.tremolo.depth > 0) {
        const SineTable& sine = Sine();
        const float turns = part.tremolo.rate / sampleRate;
        const float half = part.tremolo.depth * 0.5f;
        // Tremolo only lowers the level: a depth of 0.4 moves the factor between 0.6 and 1,
        // starting from 0.8.
        for (int i = 0; i < count; ++i) buffer[i] *= 1 - half * (1 + sine.At(turns * static_cast<float>(i)));
    }
}

void RenderPart(const SoundPart& part, int repeatIndex, uint32_t seed, float sampleRate, std::vector<float>& out) {
    // A start past the clip (or not a number) makes nothing, before it could overflow an int.
    const float firstAt = (part.start + static_cast<float>(repeatIndex) * part.repeat.interval) * sampleRate;
    // Written as a negated test because comparisons with not-a-number are false, which sends that
    // case out here as well.
    if (!(firstAt >= 0 && firstAt < static_cast<float>(out.size()))) return;
    const int first = static_cast<int>(std::lround(firstAt));
    // Rounding can push `first` up to the clip's very end; the room left is then 0 and the next
    // line returns.
    const int count = std::min(static_cast<int>(std::clamp(part.duration, 0.0f, SoundRecipeLimits::MaxPartSeconds) * sampleRate),
                               static_cast<int>(out.size()) - first);
    if (count <= 0) return;
    const float pitchScale = std::pow(part.repeat.pitchStep, static_cast<float>(repeatIndex));
    Sweep sweep;
    // Both ends are scaled alike, so a repeat sweeps over the same musical interval as the first
    // play.
    sweep.start = std::max(part.frequency, 0.0f) * pitchScale;
    sweep.end = part.frequencyEnd > 0 ? part.frequencyEnd * pitchScale : sweep.start;
    sweep.exponential = !part.linearSweep && sweep.start > 0 && sweep.end > 0;

    // The envelope is laid over the part's whole duration even when the clip cuts it short.
    const int fullCount = static_cast<int>(std::clamp(part.duration, 0.0f, SoundRecipeLimits::MaxPartSeconds) * sampleRate);
    std::vector<float> buffer(static_cast<size_t>(fullCount));
    Source(buffer, part, sweep, seed, sampleRate);
    Shape(buffer, part, sampleRate);
    const float level = part.volume * std::pow(part.repeat.gainStep, static_cast<float>(repeatIndex));
    float* target = out.data() + first;
    // Adds rather than assigns, so overlapping parts mix. Only `count` samples are taken, which
    // keeps the write inside the clip.
    for (int i = 0; i < count; ++i) target[i] += buffer[i] * level;
}

} // namespace

// A part starting at 1 s with 3 plays 0.5 s apart, each of 0.2 s, ends at 2.2 s. The result is not
// capped, so the reader can refuse one that is too long. An echo adds nothing, so its tail
// outlasts the parts only if the recipe sets a longer length.
float SoundSynth::NaturalLength(const SoundRecipe& recipe) {
    float end = 0;
    for (const SoundPart& part : recipe.parts) {
        const int repeats = std::max(part.repeat.count, 1);
        end = std::max(end, part.start + static_cast<float>(repeats - 1) * part.repeat.interval + part.duration);
    }
    return end;
}

namespace {

// Used for both the sample count and the clip's rate, so the two cannot disagree.
int SampleRate(const SoundRecipe& recipe) {
    return std::clamp(recipe.sampleRate, SoundRecipeLimits::MinSampleRate, SoundRecipeLimits::MaxSampleRate);
}

} // namespace

size_t SoundSynth::SampleCount(const SoundRecipe& recipe) {
    // A given length wins even when it is shorter than the parts: 0.5 s at 22050 Hz is 11025
    // samples.
    const float length = std::min(recipe.length > 0 ? recipe.length : NaturalLength(recipe), SoundRecipeLimits::MaxClipSeconds);
    if (!(length > 0)) return 0; // not a number either
    return static_cast<size_t>(length * static_cast<float>(SampleRate(recipe)));
}

AudioClip SoundSynth::Render(const SoundRecipe& recipe) {
    AudioClip clip;
    clip.sampleRate = SampleRate(recipe);
    const float sampleRate = static_cast<float>(clip.sampleRate);
    clip.samples.assign(SampleCount(recipe), 0.0f);

    // The part's index goes into its noise seed, so reordering the parts changes how their noise
    // sounds.
    for (size_t p = 0; p < recipe.parts.size(); ++p) {
        const SoundPart& part = recipe.parts[p];
        for (int r = 0; r < std::clamp(part.repeat.count, 1, SoundRecipeLimits::MaxRepeats); ++r) {
            // Each part and repeat gets noise of its own, fixed by the recipe's seed.
            const uint32_t seed = recipe.seed * 2654435761u + static_cast<uint32_t>(p) * 40503u + static_cast<uint32_t>(r) * 7919u;
            RenderPart(part, r, seed, sampleRate, clip.samples);
        }
    }

    auto& samples = clip.samples;
    // A delay shorter than one sample becomes 0 and leaves the echo off.
    const int delay = static_cast<int>(recipe.echo.delay * sampleRate);
    if (delay > 0 && recipe.echo.feedback > 0) {
        const float feedback = std::min(recipe.echo.feedback, SoundRecipeLimits::MaxEchoFeedback);
        // Must run front to back in place: the sample read already holds its own echoes, so with a
        // feedback of 0.5 a click of 1 returns as 0.5, 0.25, 0.125. Run backwards, it would return
        // once.
        for (size_t i = static_cast<size_t>(delay); i < samples.size(); ++i) samples[i] += feedback * samples[i - delay];
    }

    float peak = 0;
    for (float& sample : samples) {
        sample *= recipe.gain;
        // Cleared before the peak is taken, as one infinite sample would scale all the others to
        // nothing.
        if (!std::isfinite(sample)) sample = 0;
        peak = std::max(peak, std::fabs(sample));
    }
    // A peak of 2 with normalize at 0.8 gives 0.4. The peak already includes the gain, which
    // therefore cancels out under normalisation unless it is 0. A silent clip keeps a scale of 1
    // instead of dividing by zero.
    const float scale = recipe.normalize > 0 && peak > 0 ? std::min(recipe.normalize, 1.0f) / peak : 1.0f;
    // Without normalisation, a mix louder than 1 is cut off flat here.
    for (float& sample : samples) sample = std::clamp(sample * scale, -1.0f, 1.0f);
    return clip;
}

} // namespace ng
