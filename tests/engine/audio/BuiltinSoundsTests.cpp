/*
 * Loads the built-in sounds into an audio manager and checks the load report, the groups and
 * variations created and the samples in their clips. The first fixture supplies an engine and a
 * manager over a recording backend, and its tests read the built-in recipes from the usual content
 * folder. The second fixture redirects the content folder to a temporary one, so its tests must
 * write their recipe files before they call the loader. Those tests then compare the report's
 * counts, the captured log and the manager's contents, since a refused entry has to show up in all
 * three.
 */
#include "engine/audio/AudioManager.h"
#include "engine/audio/BuiltinSoundNames.h"
#include "engine/audio/BuiltinSounds.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

using namespace ng;

namespace {

// Each test gets a fresh fixture object, so sounds loaded into the manager by one test aren't
// there for the next.
class BuiltinSoundsTest : public ::testing::Test {
protected:
    // Declared before the manager because members are built in this order and destroyed in
    // reverse: the manager takes the engine in its constructor, and the engine outlives it.
    Engine engine;
    AudioManager audio{engine, std::make_unique<RecordingAudioBackend>()};
};

TEST_F(BuiltinSoundsTest, EverySoundTheGamePlaysIsBuiltIn) {
    const SoundLoadReport report = LoadBuiltinSounds(audio);
    // Zero errors alone would also describe a folder with nothing in it, so the next check asks
    // that at least one file was read.
    EXPECT_EQ(report.errors, 0);
    EXPECT_GT(report.files, 0);
    for (const BuiltinSoundName& name : BuiltinSoundNames) {
        SCOPED_TRACE(std::string(name.group) + " / " + std::string(name.variation));
        // A missing group ends the test here, while a missing variation below is only noted and
        // the loop goes on to the next name.
        ASSERT_TRUE(audio.HasGroup(name.group));
        // An empty variation name stands for the group as a whole, so one variation of whatever
        // name is enough.
        if (name.variation.empty()) {
            EXPECT_GT(audio.VariationCount(name.group), 0);
        } else {
            EXPECT_TRUE(audio.HasVariation(name.group, name.variation));
        }
    }
}

TEST_F(BuiltinSoundsTest, EveryBuiltInClipIsAudibleInRangeAndShort) {
    LoadBuiltinSounds(audio);
    int variations = 0;
    for (const std::string& groupName : audio.GroupNames()) {
        for (const auto& variation : audio.FindGroup(groupName)->Variations()) {
            SCOPED_TRACE(groupName + " / " + variation->name);
            // Counted so that the loops can't pass by visiting nothing; the total is checked after
            // them.
            ++variations;
            const auto& samples = variation->clip.samples;
            ASSERT_FALSE(samples.empty());
            float peak = 0;
            bool finite = true;
            for (float sample : samples) {
                // Tracked apart from the peak because std::max(peak, NaN) gives back peak: the
                // comparison with NaN is false, so a NaN sample would pass both peak checks
                // unnoticed.
                finite = finite && std::isfinite(sample);
                peak = std::max(peak, std::fabs(sample));
            }
            EXPECT_TRUE(finite);
            EXPECT_LE(peak, 1.0f);
            EXPECT_GT(peak, 0.05f) << "a built-in sound should be heard";
            EXPECT_LE(variation->clip.Length(), 10.0f) << "start-up makes every clip, so keep them short";
        }
    }
    EXPECT_GT(variations, 0);
}

TEST_F(BuiltinSoundsTest, EveryStartMakesTheSameSamples) {
    LoadBuiltinSounds(audio);
    // A second engine and manager, so the second load starts from nothing the first one filled in.
    Engine other;
    AudioManager again(other, std::make_unique<RecordingAudioBackend>());
    LoadBuiltinSounds(again);
    for (const std::string& groupName : audio.GroupNames()) {
        for (const auto& variation : audio.FindGroup(groupName)->Variations()) {
            // Matched by name rather than by position, so the order of variations within a group
            // doesn't matter here.
            const SoundVariation* twin = again.FindGroup(groupName)->Find(variation->name);
            ASSERT_NE(twin, nullptr);
            // Compares the whole sample vectors with no tolerance: one differing sample, or a
            // different count, fails.
            EXPECT_EQ(twin->clip.samples, variation->clip.samples) << groupName << " / " << variation->name;
        }
    }
}

// The simulator's backend only times its voices: each clip keeps its length, which decides
// how long it plays, and lets its samples go, memory and all.
TEST_F(BuiltinSoundsTest, ABackendThatOnlyTimesVoicesKeepsEveryLengthAndNoSamples) {
    LoadBuiltinSounds(audio);
    Engine other;
    AudioManager timing(other, CreateAudioBackend(AudioBackendKind::Timing));
    LoadBuiltinSounds(timing);
    int variations = 0;
    for (const std::string& groupName : audio.GroupNames()) {
        for (const auto& variation : audio.FindGroup(groupName)->Variations()) {
            SCOPED_TRACE(groupName + " / " + variation->name);
            // The fixture's manager serves as the reference: the same sounds loaded over the
            // recording backend still have samples to take a length from.
            const SoundVariation* timed = timing.FindGroup(groupName)->Find(variation->name);
            ASSERT_NE(timed, nullptr);
            ++variations;
            EXPECT_EQ(timed->clip.Length(), variation->clip.Length());
            // Asks for capacity rather than size because a vector that was merely cleared reports
            // size 0 and still holds its memory.
            EXPECT_EQ(timed->clip.samples.capacity(), 0u);
        }
    }
    EXPECT_GT(variations, 0);
    // A clip added later (the custom monster's recorded voice) is timed the same way.
    AudioClip voice;
    // Half of one second's worth of samples gives the 0.5 s expected below, whatever the clip's
    // default rate is.
    voice.samples.assign(static_cast<size_t>(voice.sampleRate / 2), 0.5f);
    // Added to a group the loader made, so this step needs "footsteps" to be among the built-in
    // groups.
    timing.AddVariation("footsteps", "recorded", std::move(voice));
    const AudioClip& recorded = timing.FindGroup("footsteps")->Find("recorded")->clip;
    EXPECT_FLOAT_EQ(recorded.Length(), 0.5f);
    EXPECT_EQ(recorded.samples.capacity(), 0u);
}

TEST_F(BuiltinSoundsTest, VariationsSharingARecipeStillDiffer) {
    LoadBuiltinSounds(audio);
    const SoundGroup* steps = audio.FindGroup("footsteps");
    ASSERT_NE(steps, nullptr);
    // Must hold before the first two variations are indexed; an assertion stops the test here
    // instead of reading past the end.
    ASSERT_GE(steps->Variations().size(), 2u);
    EXPECT_NE(steps->Variations()[0]->clip.samples, steps->Variations()[1]->clip.samples);
}

// Adds a temporary content folder to the base fixture. The order matters: SetUp redirects the
// content folder before the test body runs, the body writes files and loads them, and TearDown
// removes the redirection while the temporary folder still exists.
class BrokenRecipesTest : public BuiltinSoundsTest {
protected:
    void SetUp() override {
        // An output file stream doesn't create missing directories, so without this Write would
        // produce no files.
        std::filesystem::create_directories(folder.Path() / "sounds");
        ContentFolder::SetOverride(folder.Path());
    }
    // The override isn't held by the fixture, so it would outlast the test and leave later ones
    // looking in a deleted folder. Google Test runs this even when an assertion ended the body
    // early.
    void TearDown() override { ContentFolder::SetOverride({}); }

    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a test calls the loader.
        std::ofstream(folder.Path() / "sounds" / name) << text;
    }

    test::TempFolder folder;
};

// A complete, valid variation to set beside the broken ones, so that each file's error comes from
// its one intended mistake.
constexpr const char* GoodVariation = R"({"name":"ok","recipe":{"parts":[{"wave":"sine","duration":0.1}]}})";

TEST_F(BrokenRecipesTest, ABrokenEntryIsLoggedWithItsFileAndSkipped) {
    // Both the file name and the message are searched for in the log, so a message that doesn't
    // say where the mistake is isn't enough.
    struct Case { const char* file; std::string text; const char* message; };
    const std::string good = std::string(R"({"groups":[{"name":"good","variations":[)") + GoodVariation + "]}]}";
    const Case cases[] = {
        {"a-not-json.json", "{ nope", "is not valid JSON"},
        {"b-no-groups.json", R"({"recipes":{}})", "groups"},
        {"c-unnamed-group.json", std::string(R"({"groups":[{"variations":[)") + GoodVariation + "]}]}", "needs a \"name\""},
        {"d-bad-field.json",
         std::string(R"({"groups":[{"name":"fx","variations":[)") + GoodVariation +
             R"(,{"name":"bad","recipe":{"parts":[{"wave":"sine","volme":1}]}}]}]})",
         "group \"fx\", variation \"bad\": parts[0]: unknown field \"volme\""},
        {"e-missing-shared.json", R"({"groups":[{"name":"door","variations":[{"name":"x","recipe":"nowhere"}]}]})",
         "no shared recipe \"nowhere\""},
        {"f-group-setting.json", std::string(R"({"groups":[{"name":"g","voiceLimit":"many","variations":[)") + GoodVariation + "]}]}",
         "voiceLimit must be a number"},
    };
    for (const Case& c : cases) Write(c.file, c.text);
    Write("z-good.json", good);
    Write("notes.txt", "not a recipe file, not read");

    // Has to exist before the load, since it is the load that logs.
    LogCapture log;
    const SoundLoadReport report = LoadBuiltinSounds(audio);
    // Six broken files and z-good.json make 7: a file that fails still counts as read, while
    // notes.txt doesn't count. Each broken file holds one mistake, hence 6 errors.
    EXPECT_EQ(report.files, 7);
    EXPECT_EQ(report.errors, 6);
    for (const Case& c : cases) {
        EXPECT_TRUE(log.Contains(c.file)) << c.file;
        EXPECT_TRUE(log.Contains(c.message)) << c.message << "\n" << log.Text();
    }
    EXPECT_TRUE(audio.HasVariation("good", "ok"));
    EXPECT_TRUE(audio.HasVariation("fx", "ok")) << "the rest of a file with a broken entry loads";
    EXPECT_FALSE(audio.HasVariation("fx", "bad"));
}

// Hostile files: a shared recipe named over and over, JSON nested past reason, a file
// past the size limit. Each is refused with its limit; what fits loads.
TEST_F(BrokenRecipesTest, AFileAskingForTooMuchIsRefusedAtItsLimit) {
    std::string variations;
    // Builds v0 to v9, all naming the one shared recipe, with a comma before each but the first.
    for (int i = 0; i < 10; ++i) variations += std::string(i ? "," : "") + R"({"name":"v)" + std::to_string(i) + R"(","recipe":"long"})";
    // 30 s at 48000 Hz is 1.44 million samples: five fit in a file's 8 million.
    Write("a-shared.json", R"({"recipes":{"long":{"sampleRate":48000,"parts":[{"wave":"sine","duration":30}]}},)"
                           R"("groups":[{"name":"drone","variations":[)" + variations + "]}]}");
    // The outer object, the groups array and the group object are three levels, and the 40
    // brackets bring the depth to 43.
    Write("b-deep.json", std::string(R"({"groups":[{"name":"deep","variations":)") + std::string(40, '[') + std::string(40, ']') + "}]}");
    // Valid JSON apart from its size: 13 characters and 1048576 spaces make 1048589 bytes, so only
    // the size limit can refuse it.
    Write("c-large.json", R"({"groups":[]})" + std::string(1024 * 1024, ' '));

    LogCapture log;
    const SoundLoadReport report = LoadBuiltinSounds(audio);
    // Five clips come to 7200000 samples and a sixth would make 8640000, so v0 to v4 load. The
    // other five variations are an error each, and the deep and the large file add one apiece.
    EXPECT_EQ(report.variations, 5);
    EXPECT_EQ(report.errors, 5 + 2);
    EXPECT_TRUE(audio.HasVariation("drone", "v4"));
    EXPECT_FALSE(audio.HasVariation("drone", "v5"));
    EXPECT_TRUE(log.Contains("a-shared.json: group \"drone\", variation \"v5\": its clip would bring the file's clips to 8640000 "
                             "samples; the limit is 8000000 samples")) << log.Text();
    EXPECT_TRUE(log.Contains("b-deep.json: nests 43 levels deep; the limit is 32")) << log.Text();
    EXPECT_TRUE(log.Contains("c-large.json: is 1048589 bytes; the limit is 1048576 bytes")) << log.Text();
    EXPECT_FALSE(audio.HasGroup("deep"));
}

} // namespace
