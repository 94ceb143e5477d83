/*
 * Renders small recipes and measures the result, since the samples themselves are too many to
 * list. Recipe turns JSON text into a recipe, the synth turns that into a clip, and the helpers
 * reduce the clip to one number: its peak, its level in a time window, its zero crossings or its
 * roughness. The tests compare those numbers with values worked out from the recipe. The last test
 * stops at the reading step and checks the errors thrown there.
 */
#include "engine/audio/synth/SoundRecipeReader.h"
#include "engine/audio/synth/SoundSynth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace ng;
using nlohmann::json;

namespace {

// Both steps throw on bad input, so a mistake in a test's own recipe fails that test instead of
// giving an odd clip. Line breaks inside the raw strings are plain JSON whitespace.
SoundRecipe Recipe(const char* text) { return ReadSoundRecipe(json::parse(text)); }

// Gives 0 for an empty clip. A NaN sample leaves the peak unchanged, so finiteness needs a check
// of its own.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float sample : clip.samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Measures from one time up to but not including the other, in seconds, with the end cut to the
// clip's length. A window that lies wholly past the end gives 0, the same as silence.
float Rms(const AudioClip& clip, float from, float to) {
    const size_t first = static_cast<size_t>(from * clip.sampleRate);
    const size_t last = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    double sum = 0;
    for (size_t i = first; i < last; ++i) sum += clip.samples[i] * clip.samples[i];
    return last > first ? static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) : 0.0f;
}

int ZeroCrossings(const AudioClip& clip, float from, float to) {
    // Starts one sample in, because each step looks back at the sample before it; from = 0 would
    // otherwise read before the start.
    const size_t first = static_cast<size_t>(from * clip.sampleRate) + 1;
    const size_t last = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    int crossings = 0;
    // Adds 1 when the sign changes, with zero counted as positive. A steady tone crosses twice per
    // cycle, so crossings divided by twice the seconds give its frequency.
    for (size_t i = first; i < last; ++i) crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return crossings;
}

// How much of the signal is sample-to-sample change: high for hiss, low for rumble.
float Roughness(const AudioClip& clip) {
    double change = 0, level = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i) {
        change += std::fabs(clip.samples[i] - clip.samples[i - 1]);
        level += std::fabs(clip.samples[i]);
    }
    // Dividing by the level makes the result independent of volume: samples of 0.5, -0.5, 0.5
    // change by 2 in total over a level of 1 and give 2, at whatever loudness. The small floor
    // avoids dividing by zero for a silent clip.
    return static_cast<float>(change / std::max(level, 1e-9));
}

TEST(SoundSynthTest, EveryKindOfPartRendersRepeatablyFiniteInRangeAndAtItsLength) {
    struct Case { const char* name; const char* recipe; float length; };
    // The expected length is where the last part ends, unless the recipe sets one. In "layers and
    // repeats" the sine ends at 0.5 s and the third repeat at 2 * 0.25 + 0.1 = 0.6 s, which wins;
    // the echo adds nothing. Five melody steps of 0.1 s, the hold and the rest included, make 0.5
    // s.
    const Case cases[] = {
        {"sine", R"({"parts":[{"wave":"sine","duration":0.5,"frequency":440}]})", 0.5f},
        {"square", R"({"parts":[{"wave":"square","duration":0.3,"frequency":200,"duty":0.2}]})", 0.3f},
        {"saw sweep", R"({"parts":[{"wave":"saw","duration":0.4,"frequency":100,"frequencyEnd":900}]})", 0.4f},
        {"triangle", R"({"parts":[{"wave":"triangle","duration":0.2,"frequency":330,"sweep":"linear","frequencyEnd":30}]})", 0.2f},
        {"white", R"({"length":1.0,"parts":[{"wave":"white","duration":0.6,"highPass":2000}]})", 1.0f},
        {"brown", R"({"parts":[{"wave":"brown","duration":0.7,"lowPass":300,"volume":3}]})", 0.7f},
        {"hum", R"({"parts":[{"wave":"voice","duration":1.2,"frequency":120,"formants":[250,900,2200],
                    "vibrato":{"rate":4.5,"depth":0.02}}]})", 1.2f},
        {"whisper", R"({"parts":[{"wave":"voice","duration":0.5,"breath":1,"formants":[500,1500,9000],"formantWidth":200}]})", 0.5f},
        {"layers and repeats", R"({"echo":{"delay":0.1,"feedback":0.6},"parts":[
            {"wave":"sine","start":0.2,"duration":0.3,"volume":4,"tremolo":{"rate":8,"depth":1}},
            {"wave":"brown","duration":0.1,"repeat":{"count":3,"interval":0.25,"gainStep":0.5,"pitchStep":2}}]})", 0.6f},
        {"melody", R"({"sampleRate":11025,"parts":[{"wave":"triangle","melody":{"step":0.1,"notes":"A4 C5 - . E5"}}]})", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundRecipe recipe = Recipe(c.recipe);
        const AudioClip clip = SoundSynth::Render(recipe);
        // A second render of the same recipe must match sample for sample, noise included.
        EXPECT_EQ(clip.samples, SoundSynth::Render(recipe).samples);
        // Allows one sample period, for rounding a length in seconds to a whole number of samples.
        EXPECT_NEAR(clip.Length(), c.length, 1.0f / clip.sampleRate);
        EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_LE(Peak(clip), 1.0f);
        EXPECT_GT(Peak(clip), 0.01f) << "makes some sound";
    }
}

TEST(SoundSynthTest, OscillatorsAndSweepsHitTheirFrequencies) {
    const AudioClip steady = SoundSynth::Render(Recipe(R"({"parts":[{"wave":"sine","duration":1,"frequency":441,
        "envelope":{"attack":0,"release":0}}]})"));
    // 441 cycles cross zero 882 times; the margin of 3 covers the ends of the clip.
    EXPECT_NEAR(ZeroCrossings(steady, 0, 1), 882, 3);

    const AudioClip sweep = SoundSynth::Render(Recipe(R"({"parts":[{"wave":"sine","duration":1,"frequency":200,
        "frequencyEnd":800,"envelope":{"attack":0,"release":0}}]})"));
    // Over a tenth of a second the count gives the average frequency, compared with the sweep at
    // the middle of the window. The sweep multiplies by 4 over one second, so that is 200 *
    // 4^0.05, about 214 Hz, here and 200 * 4^0.95, about 746 Hz, in the last tenth. One crossing
    // more or less shifts the estimate by 5 Hz, hence the wide margins.
    EXPECT_NEAR(ZeroCrossings(sweep, 0, 0.1f) / 0.1f / 2, 200 * std::pow(4.0f, 0.05f), 25);
    EXPECT_NEAR(ZeroCrossings(sweep, 0.9f, 1.0f) / 0.1f / 2, 200 * std::pow(4.0f, 0.95f), 40);

    const AudioClip tune = SoundSynth::Render(Recipe(R"({"parts":[{"wave":"sine","envelope":{"attack":0,"release":0},
        "melody":{"step":0.5,"notes":"A4 A5"}}]})"));
    // A4 is 440 Hz, which gives 440 crossings in half a second; A5, an octave up, gives twice as
    // many.
    EXPECT_NEAR(ZeroCrossings(tune, 0, 0.5f), 440, 3);
    EXPECT_NEAR(ZeroCrossings(tune, 0.5f, 1.0f), 880, 3);
}

TEST(SoundSynthTest, PartsLandAtTheirOffsetsAndRepeats) {
    const AudioClip knocks = SoundSynth::Render(Recipe(R"({"parts":[{"wave":"sine","frequency":150,"duration":0.1,
        "repeat":{"count":3,"interval":0.3}}]})"));
    // The third knock starts at 2 * 0.3 = 0.6 s and lasts 0.1 s.
    EXPECT_NEAR(knocks.Length(), 0.7f, 0.001f);
    for (float start : {0.0f, 0.3f, 0.6f}) {
        // The windows stay 0.02 s clear of each knock's start and end, so fades and rounding at
        // the edges don't count. After the last knock the quiet window lies past the end of the
        // clip, where Rms gives 0.
        EXPECT_GT(Rms(knocks, start + 0.02f, start + 0.08f), 0.3f) << start;
        EXPECT_LT(Rms(knocks, start + 0.12f, start + 0.28f), 1e-6f) << "silent after " << start;
    }
    const AudioClip delayed = SoundSynth::Render(Recipe(R"({"parts":[{"wave":"white","start":0.25,"duration":0.25}]})"));
    // Compared with exactly 0, since nothing is mixed in before the part starts at 0.25 s.
    EXPECT_EQ(Rms(delayed, 0, 0.24f), 0.0f);
    EXPECT_GT(Rms(delayed, 0.3f, 0.45f), 0.2f);
}

TEST(SoundSynthTest, FiltersShapeTheNoise) {
    // The filter text is spliced into the part's object, so it has to begin with a comma; an empty
    // one gives plain noise. The seed is the same throughout, so the filter is the only difference
    // between these clips.
    auto roughness = [](const char* filter) {
        return Roughness(SoundSynth::Render(Recipe(
            (std::string(R"({"seed":9,"parts":[{"wave":"white","duration":0.5)") + filter + "}]}").c_str())));
    };
    // The yardstick for the others: the checks are ratios to it, so they don't depend on the
    // absolute roughness of white noise.
    const float plain = roughness("");
    EXPECT_LT(roughness(R"(,"lowPass":300)"), plain * 0.5f);
    EXPECT_GT(roughness(R"(,"highPass":6000)"), plain * 1.1f);
    const float brown = Roughness(SoundSynth::Render(Recipe(R"({"seed":9,"parts":[{"wave":"brown","duration":0.5}]})")));
    EXPECT_LT(brown, plain * 0.5f);
}

TEST(SoundSynthTest, TheSeedFixesTheNoise) {
    SoundRecipe recipe = Recipe(R"({"parts":[{"wave":"white","duration":0.2}]})");
    recipe.seed = 7;
    const AudioClip seven = SoundSynth::Render(recipe);
    // Another seed is rendered between the two runs with 7, so the last check also shows that no
    // generator state carries over from one render to the next.
    recipe.seed = 8;
    EXPECT_NE(SoundSynth::Render(recipe).samples, seven.samples);
    recipe.seed = 7;
    EXPECT_EQ(SoundSynth::Render(recipe).samples, seven.samples);
}

TEST(SoundSynthTest, NormalisingSetsThePeakAndLoudMixesAreKeptInRange) {
    const AudioClip quiet = SoundSynth::Render(Recipe(R"({"normalize":0.5,"parts":[{"wave":"sine","volume":0.05}]})"));
    // A part at volume 0.05 has to be raised about tenfold, so normalising works upwards and not
    // only as a ceiling.
    EXPECT_NEAR(Peak(quiet), 0.5f, 1e-4f);
    const AudioClip loud = SoundSynth::Render(Recipe(R"({"gain":8,"parts":[{"wave":"square","volume":4},{"wave":"saw","volume":4}]})"));
    EXPECT_LE(Peak(loud), 1.0f);
}

TEST(SoundSynthTest, MistakesInARecipeAreNamed) {
    struct Case { const char* recipe; const char* message; };
    // Most messages are just the offending word, so the tests don't fix the wording around it. A
    // misspelt field such as "frequncy" has to be reported rather than ignored, and a melody of
    // rests alone counts as having no notes.
    const Case cases[] = {
        {R"({"parts":[]})", "parts"},
        {R"({"parts":[{"duration":1}]})", "wave"},
        {R"({"parts":[{"wave":"kazoo"}]})", "kazoo"},
        {R"({"parts":[{"wave":"sine","frequncy":3}]})", "frequncy"},
        {R"({"parts":[{"wave":"sine","duration":-1}]})", "duration"},
        {R"({"length":600,"parts":[{"wave":"sine"}]})", "length"},
        {R"({"parts":[{"wave":"sine","envelope":{"sustain":2}}]})", "sustain"},
        {R"({"parts":[{"wave":"sine","repeat":{"count":1000}}]})", "count"},
        {R"({"parts":[{"wave":"sine","melody":{"notes":"H4"}}]})", "H4"},
        {R"({"parts":[{"wave":"sine","melody":{"notes":". ."}}]})", "no notes"},
        {R"({"seed":-3,"parts":[{"wave":"sine"}]})", "seed"},
        {R"({"parts":[{"wave":"voice","formants":[0]}]})", "formant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        // Only std::runtime_error is caught. The JSON library's own exceptions don't derive from
        // it, so one that escaped from the reader would fail the test rather than pass for a
        // readable message.
        try {
            ReadSoundRecipe(json::parse(c.recipe));
            // Reached only if the reader didn't throw, which means that it took a recipe it should
            // refuse.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
