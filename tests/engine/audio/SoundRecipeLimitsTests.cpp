/*
 * Holds sound recipes to their limits from both sides: what goes over one is refused with a
 * message, what sits exactly on one is accepted. Text goes through the parser, which returns an
 * empty result and fills in an error string. The last test skips the parser and hands an oversized
 * recipe straight to the renderer, which cuts it down to the limits instead of refusing it.
 */
#include "engine/audio/synth/SoundRecipeLimits.h"
#include "engine/audio/synth/SoundRecipeReader.h"
#include "engine/audio/synth/SoundSynth.h"

#include <gtest/gtest.h>

#include <string>

using namespace ng;

namespace {

// Pieces that end in a comma leave one at the end, so the callers add a last element without it to
// keep the JSON valid. Zero times gives an empty string.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A recipe of a few bytes may ask for hours of sound, endless pitch or loudness, or more
// notes than a clip holds: each is refused, naming what it asks for and the limit.
TEST(SoundRecipeLimitsTest, ARecipeOverALimitIsRefusedNamingTheLimit) {
    struct Case {
        std::string recipe;
        const char* message;
    };
    // Several cases exceed a limit only in sum. A start of 20 and a duration of 20 make 40 s; a
    // note held over four steps of 10 s is 40 s; 256 parts and one more pass the count; four 30 s
    // parts played twice are 240 s, and the last part's default 0.5 s tips it over. The value 1e39
    // doesn't fit in a float, yet the message still shows it, so it must be checked before it is
    // narrowed.
    const Case cases[] = {
        {R"({"length":600,"parts":[{"wave":"sine"}]})", "length asks for 600 s; the limit is 30 s"},
        {R"({"parts":[{"wave":"sine","duration":600}]})", "duration asks for 600 s; the limit is 30 s"},
        {R"({"parts":[{"wave":"sine","start":20,"duration":20}]})", "its length asks for 40 s; the limit is 30 s"},
        {R"({"parts":[{"wave":"sine","repeat":{"count":30,"interval":2}}]})", "its length asks for 58.5 s"},
        {R"({"parts":[{"wave":"sine","melody":{"step":10,"notes":"A4 - - -"}}]})", "a held note asks for 40 s; the limit is 30 s"},
        {R"({"parts":[{"wave":"sine","melody":{"step":0.01,"notes":")" + Repeated("A4 ", 300) + R"("}}]})",
         "more than 256 parts and notes"},
        {R"({"parts":[)" + Repeated(R"({"wave":"sine","duration":0.01},)", 256) + R"({"wave":"sine"}]})",
         "more than 256 parts and notes"},
        {R"({"parts":[{"wave":"sine","repeat":{"count":65}}]})", "count asks for 65; the limit is 64"},
        {R"({"parts":[{"wave":"sine","repeat":{"count":64,"pitchStep":10}}]})", "the limit is 20000 Hz"},
        {R"({"parts":[{"wave":"sine","melody":{"notes":"B8"},"repeat":{"count":3,"pitchStep":2}}]})", "the limit is 20000 Hz"},
        {R"({"parts":[{"wave":"sine","repeat":{"count":64,"gainStep":4}}]})", "volume asks for"},
        {R"({"parts":[{"wave":"sine","frequency":1e39}]})", "frequency asks for 1e+39 Hz; the limit is 20000 Hz"},
        {R"({"parts":[{"wave":"voice","formants":[500,1e39]}]})", "a formant asks for 1e+39 Hz"},
        {R"({"echo":{"delay":0.1,"feedback":1},"parts":[{"wave":"sine"}]})", "feedback asks for 1; the limit is 0.95"},
        {R"({"echo":{"delay":60},"parts":[{"wave":"sine"}]})", "delay asks for 60 s; the limit is 2 s"},
        {R"({"sampleRate":1000000,"parts":[{"wave":"sine"}]})", "sampleRate asks for 1000000 Hz; the limit is 48000 Hz"},
        {R"({"seed":1099511627776,"parts":[{"wave":"sine"}]})", "seed must be a whole number from 0 to 4294967295"},
        {R"({"parts":[)" + Repeated(R"({"wave":"sine","duration":30,"repeat":{"count":2}},)", 4) + R"({"wave":"sine"}]})",
         "making it asks for 240.5 s of sound; the limit is 240 s of sound"},
        {R"({"parts":[{"wave":"sine","tremolo":)" + Repeated("[", 40) + Repeated("]", 40) + "}]}",
         "nests 43 levels deep; the limit is 32"},
        {"{\n\"parts\": [\n{\"wave\": \"sine\"\n]}", "is not valid JSON (line 4)"},
    };
    for (const Case& c : cases) {
        // Some recipes run to thousands of characters, so the trace shows only the start.
        SCOPED_TRACE(c.recipe.substr(0, 120));
        std::string error;
        EXPECT_FALSE(ParseSoundRecipe(c.recipe, error));
        // Looks for the message within the error, which may also say where in the recipe the value
        // stands.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(SoundRecipeLimitsTest, RecipesAtTheLimitsAreMade) {
    std::string error;
    const auto longest = ParseSoundRecipe(R"({"sampleRate":48000,"parts":[{"wave":"white","duration":30}]})", error);
    ASSERT_TRUE(longest) << error;
    EXPECT_EQ(SoundSynth::Render(*longest).samples.size(), 30u * 48000u);
    // Parsed but not rendered: this recipe only has to be accepted, with the echo's delay and
    // feedback and the repeat count each at the highest value allowed.
    const auto edges = ParseSoundRecipe(R"({"echo":{"delay":2,"feedback":0.95},"parts":[{"wave":"square","duty":0.99,)"
                                        R"("repeat":{"count":64,"pitchStep":0.1,"gainStep":1}}]})",
                                        error);
    EXPECT_TRUE(edges) << "the limits themselves are allowed: " << error;
    // One hold fewer than in the refused melody: three steps of 10 s are exactly 30 s.
    const auto held = ParseSoundRecipe(R"({"parts":[{"wave":"sine","melody":{"step":10,"notes":"A4 - -"}}]})", error);
    ASSERT_TRUE(held) << error;
    EXPECT_FLOAT_EQ(SoundSynth::NaturalLength(*held), 30.0f);
}

// A recipe built in code rather than read is held to the same bounds when it is made.
TEST(SoundRecipeLimitsTest, MakingARecipeNeverAllocatesPastTheLimits) {
    // Fields are set directly, so none of the parser's checks have run by the time this reaches
    // Render.
    SoundRecipe recipe;
    recipe.sampleRate = 1'000'000;
    recipe.length = 1e9f;
    SoundPart part;
    part.duration = 1e9f;
    part.repeat.count = 1'000'000;
    part.repeat.interval = 1e9f; // every repeat but the first starts past the clip
    recipe.parts.push_back(part);
    const AudioClip clip = SoundSynth::Render(recipe);
    // The rate is lowered to the maximum and the clip has the maximum length at that rate, 30 s
    // times 48000 or 1440000 samples, where the recipe asked for a billion seconds.
    EXPECT_EQ(clip.sampleRate, SoundRecipeLimits::MaxSampleRate);
    EXPECT_EQ(clip.samples.size(), static_cast<size_t>(SoundRecipeLimits::MaxClipSeconds * SoundRecipeLimits::MaxSampleRate));
}

} // namespace
