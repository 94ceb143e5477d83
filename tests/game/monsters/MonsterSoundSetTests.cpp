// Each monster's own recipes, made from its data file and put in place of the built-in
// sounds for the level it haunts, and taken out again for the next level's monster.

#include "engine/audio/AudioManager.h"
#include "engine/audio/BuiltinSounds.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/MonsterSoundSet.h"
#include "game/prefabs/MonsterSoundPrefabs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

using namespace ng;

namespace {

// Each test starts from its own engine and an audio manager holding the built-in sounds, so one
// test's replacements cannot leak into the next.
class MonsterSoundSetTest : public ::testing::Test {
protected:
    Engine engine;
    AudioManager audio{engine, std::make_unique<RecordingAudioBackend>()};

    void SetUp() override { LoadBuiltinSounds(audio); }

    // Names come back as a set, so the order of loading does not matter to the comparisons. A
    // group that does not exist gives an empty set rather than a failure here.
    std::set<std::string> Variations(std::string_view group) const {
        std::set<std::string> names;
        if (const SoundGroup* found = audio.FindGroup(group)) {
            for (const auto& variation : found->Variations()) names.insert(variation->name);
        }
        return names;
    }
    // Both lookups are dereferenced unchecked, so the group and variation must exist. The result
    // refers into the live clip; tests that compare across an Install copy it into their own
    // vector first.
    const std::vector<float>& Samples(std::string_view group, std::string_view variation) const {
        return audio.FindGroup(group)->Find(variation)->clip.samples;
    }
};

TEST_F(MonsterSoundSetTest, EveryMonstersOwnSoundsAreMadeAudibleUnclippedAndShort) {
    for (const MonsterRecord& record : MonsterCatalog::Shipped().Monsters()) {
        SCOPED_TRACE(record.file);
        if (record.sounds.empty()) continue; // it sounds as built in
        // A separate manager holds this record's recipes alone. In the shared one the loop over
        // groups would also measure the built-in sounds.
        Engine own;
        AudioManager made{own, std::make_unique<RecordingAudioBackend>()};
        const SoundLoadReport report = LoadSoundDocument(made, record.sounds, record.file);
        EXPECT_EQ(report.errors, 0);
        EXPECT_GT(report.variations, 0);
        for (const std::string& group : made.GroupNames()) {
            for (const auto& variation : made.FindGroup(group)->Variations()) {
                SCOPED_TRACE(group + " / " + variation->name);
                const AudioClip& clip = variation->clip;
                float peak = 0;
                double energy = 0;
                for (float sample : clip.samples) {
                    peak = std::max(peak, std::fabs(sample));
                    energy += static_cast<double>(sample) * sample;
                }
                // The floor of 1 keeps an empty clip from dividing by zero; its rms is then 0 and
                // the loudness check below fails it. A steady sine's rms is its peak over the
                // square root of 2, so 0.02 stands for a peak of about 0.028.
                const double rms = std::sqrt(energy / static_cast<double>(std::max<size_t>(clip.samples.size(), 1)));
                EXPECT_LE(peak, 1.0f) << "clipped";
                EXPECT_GT(rms, 0.02) << "all but silent";
                EXPECT_GT(clip.Length(), 0.3f);
                EXPECT_LT(clip.Length(), 3.0f);
            }
        }
    }
}

TEST_F(MonsterSoundSetTest, TheChosenMonstersRecipesTakeThePlaceOfTheBuiltInOnesForOneLevel) {
    const MonsterCatalog& catalog = MonsterCatalog::Shipped();
    // The baselines are copied before the first Install, since later checks need the built-in
    // state after it has been replaced.
    const std::set<std::string> builtInHum = Variations("mmm");
    const std::vector<float> builtInShout = Samples("Enemy", "shout");
    const std::vector<float> builtInBreath = Samples("breathe", "heavy1");
    const int builtInLimit = audio.GroupVoiceLimit("mmm");

    const std::vector<SoundClip> calls = Prefabs::MonsterCallClips();
    // Install is handed no audio manager, yet the checks read the fixture's own, so they also show
    // that this is the one it changes.
    MonsterSoundSet::Install(Enemy::sceleton, calls);
    EXPECT_EQ(Variations("mmm"), (std::set<std::string>{"skeleton"})) << "it speaks with its call; none of Daruro's hums stay";
    EXPECT_EQ(Samples("mmm", "skeleton"), Samples("MonsterCall", "skeleton"));
    EXPECT_NE(Samples("Enemy", "shout"), builtInShout) << "its own attack";
    EXPECT_NE(Samples("breathe", "heavy1"), builtInBreath) << "the player breathes as this monster makes him";
    EXPECT_TRUE(audio.HasVariation("Enemy", "charlieShout")) << "what it does not bring stays";

    // Nothing is undone by hand between the two calls: Install itself has to bring back the
    // built-in hums and shout before adding the Demon's sounds.
    MonsterSoundSet::Install(Enemy::Demon, calls); // the next level
    EXPECT_EQ(Variations("mmm"), builtInHum) << "the skeleton's voice is gone with its level";
    EXPECT_EQ(Samples("Enemy", "shout"), builtInShout);
    EXPECT_EQ(Variations("Charlie"), (std::set<std::string>{"demon"}));

    // The first pass follows the Demon, so it shows that monster's "Charlie" sound being taken
    // out; the later passes show that installing one plain monster after another changes nothing.
    // The voice limit is compared too, because a group can have its names back and still keep a
    // changed limit.
    for (Enemy plain : {Enemy::Daruro, Enemy::Sandbox, Enemy::Double, Enemy::Custom}) {
        SCOPED_TRACE(std::string(ToString(plain)));
        MonsterSoundSet::Install(plain, calls);
        EXPECT_EQ(Variations("mmm"), builtInHum);
        EXPECT_EQ(Variations("Charlie"), (std::set<std::string>{"rasp1", "rasp2"}));
        EXPECT_EQ(Samples("Enemy", "shout"), builtInShout);
        EXPECT_EQ(Samples("breathe", "heavy1"), builtInBreath);
        EXPECT_EQ(audio.GroupVoiceLimit("mmm"), builtInLimit);
    }
    ASSERT_TRUE(catalog.Find(Enemy::Daruro));
    EXPECT_TRUE(catalog.Find(Enemy::Daruro)->sounds.empty()) << "Daruro's own sounds are the built-in ones";
}

TEST_F(MonsterSoundSetTest, ASectionThatCannotBeMadeIsLoggedAndTheRestStillPlays) {
    MonsterRecord broken;
    broken.file = "broken.json";
    broken.voice.group = "mmm";
    // One section names an unknown wave and the other is valid. Placing the bad one first shows
    // that loading carries on past it.
    broken.sounds = nlohmann::json::parse(R"({"groups": [
        {"name": "Enemy", "variations": [{"name": "shout", "recipe": {"parts": [{"wave": "kazoo"}]}}]},
        {"name": "mmm", "variations": [{"name": "groan", "recipe": {"parts": [{"wave": "sine", "duration": 0.5, "frequency": 90}]}}]}]})");
    const std::vector<float> builtInShout = Samples("Enemy", "shout");
    // The hand-made record is passed directly, so the case does not depend on what the shipped
    // catalog contains.
    MonsterSoundSet::Install(&broken, nullptr, {});
    EXPECT_TRUE(Variations("mmm").count("groan"));
    EXPECT_EQ(Samples("Enemy", "shout"), builtInShout) << "the built-in attack stays in place of the broken one";
    EXPECT_TRUE(audio.PlaySound("mmm").played);
}

// A few bytes asking for ten minutes of attack: refused at the limit, the built-in plays.
TEST_F(MonsterSoundSetTest, ARecipePastItsLimitsIsRefusedAndTheBuiltInStays) {
    MonsterRecord hostile;
    hostile.file = "Witch.json";
    hostile.voice.group = "mmm";
    hostile.sounds = nlohmann::json::parse(
        R"({"groups": [{"name": "Enemy", "variations": [{"name": "shout", "recipe": {"parts": [{"wave": "sine", "duration": 600}]}}]}]})");
    const std::vector<float> builtInShout = Samples("Enemy", "shout");
    // The capture is opened before Install so that it is listening when the refusal is logged. The
    // expected text pins down file, group, variation and part, which is what someone editing the
    // data needs to find the entry.
    LogCapture log;
    MonsterSoundSet::Install(&hostile, nullptr, {});
    EXPECT_TRUE(log.Contains(R"(Witch.json "sounds": group "Enemy", variation "shout": parts[0]: duration asks for 600 s; the limit is 30 s)"))
        << log.Text();
    EXPECT_EQ(Samples("Enemy", "shout"), builtInShout);
}

} // namespace
