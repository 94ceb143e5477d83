/*
 * Checks AudioManager by playing silent clips and comparing its answers with what a recording
 * backend was told. The fixture owns an engine and a manager, hands the backend over to the
 * manager and keeps a plain pointer to it for reading the log. A test first creates a group, then
 * adds variations, then plays them. Starts, refusals and volume changes are checked straight after
 * the call, while clip endings, followed objects and listener moves are checked after stepping the
 * engine. Time is therefore simulated in fixed frames and no test waits for a real clock.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace ng;

namespace {

// One simulated frame, about 0.0167 s. Durations in the tests keep several frames away from a
// clip's end, so that they do not depend on which exact frame ends it.
constexpr double Frame = 1.0 / 60.0;

// Only the length matters here: the sample count is seconds times the clip's own rate, cut down to
// a whole number. Zero seconds gives a clip with no samples, which the random choice test uses.
AudioClip Silence(float seconds) {
    AudioClip clip;
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate), 0.0f);
    return clip;
}

// The initializer list takes the raw pointer before the backend is moved into the manager. After
// construction recorderOwned is empty and recorder stays usable only as long as audio lives.
class AudioManagerTest : public ::testing::Test {
protected:
    // The voice count is the size of the backend's pool, shared by the groups; SmallPoolTest
    // lowers it to 2.
    explicit AudioManagerTest(int voices = RecordingAudioBackend::DefaultCapacity)
        : recorderOwned(std::make_unique<RecordingAudioBackend>(voices)), recorder(recorderOwned.get()),
          audio(engine, std::move(recorderOwned)) {}

    // Creates the group before its variations, because adding a variation to an unknown group
    // fails. The variations share one length and keep their default volume, pitch and looping.
    void Group(const std::string& name, SoundGroupSettings settings, std::initializer_list<const char*> variations,
               float seconds = 1.0f) {
        audio.CreateGroup(name, settings);
        for (const char* variation : variations) audio.AddVariation(name, variation, Silence(seconds));
    }

    void Advance(double seconds) {
        // Steps whole frames until the time is covered. The small slack absorbs rounding in the
        // running sum, so 0.1 s takes 6 frames and not a seventh when t lands just under 0.1.
        for (double t = 0; t < seconds - 1e-9; t += Frame) engine.Step(Frame);
    }

    GameObject* Object(const char* name, Vector3 at) {
        GameObject* object = engine.ActiveScene().CreateGameObject(name);
        object->transform().SetPosition(at);
        return object;
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // manager that is given it and is still there when the manager is destroyed. Moving audio up
    // would also break the hand-over of the backend.
    Engine engine;
    std::unique_ptr<RecordingAudioBackend> recorderOwned;
    RecordingAudioBackend* recorder;
    AudioManager audio;
};

TEST_F(AudioManagerTest, RecordsGroupVariationPlaceTimeAndHowEachWayOfPlayingPlaces) {
    Group("fx", {}, {"paper", "gulp"});
    // Moves the clock off zero, so a start time left at its default would not pass. No frame runs
    // between reading now and the four plays, which is why the times can be compared exactly.
    Advance(0.5);
    const double now = engine.Clock().time;
    GameObject* bottle = Object("bottle", {4, 1, -2});

    ASSERT_TRUE(audio.PlaySound3DAtVector3("fx", {1, 2, 3}, 1, "paper").played);
    ASSERT_TRUE(audio.PlaySound("fx", 1, "gulp").played);
    ASSERT_TRUE(audio.PlaySound3DAtTransform("fx", bottle->transform(), 1, "gulp").played);
    ASSERT_TRUE(audio.PlaySound3DFollowTransform("fx", bottle->transform(), 1, "paper").played);

    const auto& played = recorder->Played();
    // The loop below indexes the expected rows by the length of the log, so a wrong count must
    // stop the test first.
    ASSERT_EQ(played.size(), 4u);
    struct Expected { const char* variation; Vector3 position; bool spatial; bool follows; };
    // In call order. The flat sound is logged at the origin; the two played on the bottle have the
    // same position and differ only in whether they follow it.
    const Expected expected[] = {
        {"paper", {1, 2, 3}, true, false},
        {"gulp", {0, 0, 0}, false, false},
        {"gulp", {4, 1, -2}, true, false},
        {"paper", {4, 1, -2}, true, true},
    };
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played[i].group, "fx");
        EXPECT_EQ(played[i].variation, expected[i].variation);
        EXPECT_EQ(played[i].position, expected[i].position);
        EXPECT_EQ(played[i].spatial, expected[i].spatial);
        EXPECT_EQ(played[i].followsTransform, expected[i].follows);
        EXPECT_DOUBLE_EQ(played[i].time, now);
    }
}

TEST_F(AudioManagerTest, VolumeIsMasterTimesGroupTimesVariationTimesCall) {
    struct Case { float master, group, variation, call, expected; };
    // The second row gives 0.8 * 0.5 * 1 * 0.5 = 0.2, the fourth 1 * 0.9 * 1 * 0.45 = 0.405. Most
    // factors are not 1 in at least one row, so leaving one out shows.
    const Case cases[] = {
        {1, 1, 1, 1, 1},
        {0.8f, 0.5f, 1, 0.5f, 0.2f},
        {0.5f, 1, 0.5f, 1, 0.25f},
        {1, 0.9f, 1, 0.45f, 0.405f},
        {0, 1, 1, 1, 0},
        {1.5f, 1, 1, 1, 1},     // the master is clamped to 1
        {1, 1, 1, -2, 0},       // a negative call volume is silence, not a phase flip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " " << c.group << " " << c.variation << " " << c.call);
        // The rows reuse the same group and variation names, so the test also relies on a repeated
        // create or add taking the new volume. Were the first row's group volume kept, the second
        // row would give 0.4 instead of 0.2.
        audio.CreateGroup("g", {c.group, 8});
        audio.AddVariation("g", "v", Silence(1), {c.variation, 1, false});
        audio.SetMasterVolume(c.master);
        const PlaySoundResult result = audio.PlaySound("g", c.call, "v");
        ASSERT_TRUE(result.played);
        // The backend's log and the manager's own figure are checked separately, since either
        // could be wrong alone.
        EXPECT_NEAR(recorder->Played().back().volume, c.expected, 1e-5f);
        EXPECT_NEAR(audio.VoiceVolume(result.voice), c.expected, 1e-5f);
        audio.StopEverything();
    }
}

TEST_F(AudioManagerTest, ChangingAGroupsVolumeReachesSoundsAlreadyPlaying) {
    Group("door", {1, 4}, {"creak"});
    const PlaySoundResult result = audio.PlaySound("door");
    audio.SetGroupVolume("door", 0.25f);
    // Reads the voice's current gain, because the change comes after the start was logged.
    EXPECT_NEAR(recorder->VoiceGain(recorder->Played().back().voice), 0.25f, 1e-6f);
    EXPECT_NEAR(audio.VoiceVolume(result.voice), 0.25f, 1e-6f);
}

TEST_F(AudioManagerTest, RandomVariationChoiceRepeatsUnderTheSameSeed) {
    // The limit of 64 covers both runs of 30: no frame passes between them, so the test does not
    // depend on earlier sounds having ended.
    Group("steps", {1, 64}, {"a", "b", "c", "d", "e"}, 0.0f);
    // Clearing the log first makes the returned names those of this run alone.
    auto sequence = [&] {
        recorder->ClearLog();
        for (int i = 0; i < 30; ++i) audio.PlaySound("steps");
        std::vector<std::string> names;
        for (const PlayedSound& sound : recorder->Played()) names.push_back(sound.variation);
        return names;
    };
    Random::Seed(1234);
    const auto first = sequence();
    // Seeding again just before the second run matters, as the first run has already drawn from
    // the generator.
    Random::Seed(1234);
    EXPECT_EQ(sequence(), first);
    ASSERT_EQ(first.size(), 30u);
    std::set<std::string> distinct(first.begin(), first.end());
    // A choice stuck on one variation would also repeat under the same seed, so the repeat alone
    // proves little.
    EXPECT_GT(distinct.size(), 2u) << "the choice should spread over the variations";
}

TEST_F(AudioManagerTest, UnknownNamesWarnOncePerNameAndPlayNothing) {
    Group("fx", {}, {"paper"});
    audio.CreateGroup("empty");
    struct Case { const char* group; const char* variation; const char* message; };
    // Each row is tried six times, twice in each of three rounds. The first two rows share one
    // message, so an unknown group is warned about once over twelve tries, whichever variation was
    // asked for.
    const Case cases[] = {
        {"nope", "", "no sound group \"nope\""},
        {"nope", "paper", "no sound group \"nope\""},
        {"fx", "missing", "no variation \"missing\" in sound group \"fx\""},
        {"empty", "", "sound group \"empty\" has no variations"},
    };
    // Must exist before the first refused play, or the single warning would be missed.
    LogCapture log;
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            EXPECT_FALSE(audio.PlaySound(c.group, 1, c.variation).played);
            EXPECT_FALSE(audio.PlaySound3DAtVector3(c.group, {1, 1, 1}, 1, c.variation).played);
        }
    }
    for (const Case& c : cases) EXPECT_EQ(log.Count(c.message), 1) << c.message;
    EXPECT_TRUE(recorder->Played().empty());
    EXPECT_EQ(audio.ActiveVoiceCount(), 0);
}

TEST_F(AudioManagerTest, AFullGroupRefusesNewSoundsUntilOneEnds) {
    // The clips last 0.5 s, so the third play at the same moment finds both places taken, and 0.6
    // s later both are free again. Stealing is left at its default, and the refusal shows that it
    // is off.
    Group("door", {1, 2}, {"creak"}, 0.5f);
    EXPECT_TRUE(audio.PlaySound("door").played);
    EXPECT_TRUE(audio.PlaySound("door").played);
    EXPECT_FALSE(audio.PlaySound("door").played);
    EXPECT_EQ(audio.ActiveVoiceCount("door"), 2);
    EXPECT_EQ(audio.GroupVoiceLimit("door"), 2);
    Advance(0.6);
    EXPECT_TRUE(audio.PlaySound("door").played);
}

TEST_F(AudioManagerTest, AGroupThatStealsCutsItsOldestSound) {
    SoundGroupSettings settings;
    settings.voiceLimit = 2;
    settings.stealOldest = true;
    Group("footsteps", settings, {"step"});
    const VoiceId first = audio.PlaySound("footsteps").voice;
    // A frame between the starts gives the sounds different ages, so which one is oldest is not in
    // doubt.
    Advance(Frame);
    const VoiceId second = audio.PlaySound("footsteps").voice;
    Advance(Frame);
    const VoiceId third = audio.PlaySound("footsteps").voice;
    EXPECT_FALSE(audio.IsVoicePlaying(first));
    EXPECT_TRUE(audio.IsVoicePlaying(second));
    EXPECT_TRUE(audio.IsVoicePlaying(third));
    // The 1 s clips cannot run out within two frames, so the one logged stop is the stolen voice.
    ASSERT_EQ(recorder->Stopped().size(), 1u);
    EXPECT_EQ(recorder->Stopped()[0].group, "footsteps");
}

TEST_F(AudioManagerTest, AFollowedSoundMovesWithItsObjectAndStopsWhenTheObjectIsDestroyed) {
    Group("Halloween", {}, {"pumpkinRun"}, 10.0f);
    GameObject* pumpkin = Object("pumpkin", {0, 0, 0});
    const PlaySoundResult followed = audio.PlaySound3DFollowTransform("Halloween", pumpkin->transform());
    const PlaySoundResult placed = audio.PlaySound3DAtTransform("Halloween", pumpkin->transform());
    // The log is in start order, so entry 0 is the following sound and entry 1 the placed one.
    // These are the backend's voice numbers, not the manager's ids.
    const int followedVoice = recorder->Played()[0].voice;
    const int placedVoice = recorder->Played()[1].voice;

    pumpkin->transform().SetPosition({5, 0, 2});
    // The following voice is checked only after a frame, when the new position has had a chance to
    // reach the backend.
    engine.Step(Frame);
    EXPECT_EQ(recorder->VoicePosition(followedVoice), Vector3(5, 0, 2));
    EXPECT_EQ(recorder->VoicePosition(placedVoice), Vector3(0, 0, 0)) << "played at, not following";

    // The checks come two frames after Destroy and do not demand that the sound stop within the
    // call itself. The 10 s clip rules out a natural end.
    Destroy(pumpkin);
    engine.Step(Frame);
    engine.Step(Frame);
    EXPECT_FALSE(audio.IsVoicePlaying(followed.voice));
    EXPECT_TRUE(audio.IsVoicePlaying(placed.voice)) << "a sound placed at an object outlives it";
    ASSERT_EQ(recorder->Stopped().size(), 1u);
    EXPECT_EQ(recorder->Stopped()[0].voice, followedVoice);
}

TEST_F(AudioManagerTest, StoppingByGroupOrByTransformCutsOnlyThoseSounds) {
    Group("fx", {1, 16}, {"static", "paper"}, 5.0f);
    Group("door", {1, 16}, {"creak"}, 5.0f);
    GameObject* tv = Object("tv", {1, 0, 0});
    GameObject* door = Object("door", {2, 0, 0});
    // Leaves six sounds: four in fx and two in door. Three are on the tv, two on the door object
    // and one is flat. Stopping everything first keeps the counts of one scenario out of the next.
    auto setUp = [&] {
        audio.StopEverything();
        audio.PlaySound3DAtTransform("fx", tv->transform(), 1, "static");
        audio.PlaySound3DFollowTransform("fx", tv->transform(), 1, "paper");
        audio.PlaySound3DAtTransform("door", tv->transform());
        audio.PlaySound3DAtTransform("fx", door->transform(), 1, "paper");
        audio.PlaySound3DAtTransform("door", door->transform());
        audio.PlaySound("fx", 1, "paper");
    };

    setUp();
    // Goes by group alone, so the flat sound is cut along with those on objects: four stop and the
    // two of door remain.
    EXPECT_EQ(audio.StopAllOfSound("fx"), 4);
    EXPECT_EQ(audio.ActiveVoiceCount("fx"), 0);
    EXPECT_EQ(audio.ActiveVoiceCount("door"), 2);

    setUp();
    // Sounds placed at the tv count as its own just like the one that follows it, so three of the
    // six stop.
    EXPECT_EQ(audio.StopAllSoundsOfTransform(tv->transform()), 3);
    EXPECT_EQ(audio.ActiveVoiceCount(), 3);

    setUp();
    // Both conditions must hold. The tv's creak survives because of its group, and the paper on
    // the door object because of its transform.
    EXPECT_EQ(audio.StopAllSoundsOfTransform(tv->transform(), "fx"), 2);
    EXPECT_EQ(audio.ActiveVoiceCount("door"), 2);
    EXPECT_EQ(audio.ActiveVoiceCount("fx"), 2);
}

TEST_F(AudioManagerTest, MutingSilencesWithoutStoppingAndUnmutingRestoresTheVolume) {
    Group("fx", {0.5f, 8}, {"static"}, 5.0f);
    audio.SetMasterVolume(0.8f);
    // One sound starts before the mute and one during it, because the mute has to reach both: the
    // first drops to 0 and the second starts at 0.
    const VoiceId before = audio.PlaySound("fx").voice;
    audio.MuteEverything();
    EXPECT_TRUE(audio.IsMuted());
    const PlaySoundResult during = audio.PlaySound("fx");
    ASSERT_TRUE(during.played) << "sounds keep their timing while muted";
    EXPECT_FLOAT_EQ(recorder->Played().back().volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.VoiceVolume(before), 0.0f);
    EXPECT_TRUE(audio.IsVoicePlaying(before));

    audio.UnmuteEverything();
    EXPECT_FALSE(audio.IsMuted());
    // 0.5 for the group times 0.8 for the master gives 0.4, even for the sound that started muted.
    // The mute is kept apart from the master volume, which still reads 0.8 afterwards.
    EXPECT_NEAR(audio.VoiceVolume(during.voice), 0.4f, 1e-6f);
    EXPECT_NEAR(recorder->VoiceGain(recorder->Played().back().voice), 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(audio.MasterVolumeLevel(), 0.8f);
}

TEST_F(AudioManagerTest, ASoundPlaysForItsLengthInGameTime) {
    struct Case { const char* name; float pitch; bool loop; float timeScale; double stillAt, goneAt; };
    // The clip is 0.5 s long, so at pitch 2 it ends after 0.25 s, between the checks at 0.2 and
    // 0.3. A goneAt of -1 means the sound must still be playing at the last check.
    const Case cases[] = {
        {"plain", 1, false, 1, 0.45, 0.55},
        {"faster playback ends sooner", 2, false, 1, 0.2, 0.3},
        {"a loop never ends", 1, true, 1, 30, -1},
        {"paused game time holds it", 1, false, 0, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.CreateGroup(c.name, {1, 4});
        audio.AddVariation(c.name, "v", Silence(0.5f), {1, c.pitch, c.loop});
        // Applies to the engine clock the rows share, so it is set before the sound starts and put
        // back to 1 at the end of the row.
        engine.Clock().timeScale = c.timeScale;
        const VoiceId voice = audio.PlaySound(c.name).voice;
        Advance(c.stillAt);
        EXPECT_TRUE(audio.IsSoundGroupPlaying(c.name));
        EXPECT_EQ(audio.ActiveVoiceCount(c.name), 1);
        if (c.goneAt > 0) {
            // Only the remainder is stepped, since the first check already used up stillAt.
            Advance(c.goneAt - c.stillAt);
            EXPECT_FALSE(audio.IsSoundGroupPlaying(c.name));
            EXPECT_EQ(audio.ActiveVoiceCount(c.name), 0);
            EXPECT_FALSE(audio.IsVoicePlaying(voice));
        }
        audio.StopEverything();
        engine.Clock().timeScale = 1;
    }
}

TEST_F(AudioManagerTest, AStaleVoiceIdNeverStopsTheSoundThatReusedItsSlot) {
    Group("fx", {1, 8}, {"short"}, 0.1f);
    const VoiceId old = audio.PlaySound("fx").voice;
    // Twice the length of the 0.1 s clip, so the first sound has ended and given its slot back.
    Advance(0.2);
    const VoiceId current = audio.PlaySound("fx").voice;
    EXPECT_EQ(old.slot, current.slot) << "the freed slot is reused";
    // The two ids share a slot, so the slot alone cannot identify a sound: a stale id must be
    // refused, and the refusal is told by the false result.
    EXPECT_FALSE(audio.StopVoice(old));
    EXPECT_TRUE(audio.IsVoicePlaying(current));
    EXPECT_TRUE(audio.StopVoice(current));
    EXPECT_FALSE(audio.IsVoicePlaying(current));
}

TEST_F(AudioManagerTest, MusicLoopsFlatUnderThePlaylistVolumeAndStartsOnce) {
    SoundGroupSettings music;
    music.playlist = true;
    music.volume = 0.5f;
    Group("Music", music, {"dread"}, 2.0f);
    Group("fx", {}, {"paper"});
    audio.SetPlaylistMasterVolume(0.5f);
    const PlaySoundResult started = audio.PlayPlaylist("Music");
    ASSERT_TRUE(started.played);
    // Asking again for a playlist that is running returns the voice already playing instead of
    // starting a second one.
    EXPECT_EQ(audio.PlayPlaylist("Music").voice, started.voice);
    audio.PlaySound("fx");

    const PlayedSound& song = recorder->Played()[0];
    EXPECT_FALSE(song.spatial);
    EXPECT_TRUE(recorder->VoiceLoops(song.voice));
    // The group's 0.5 times the playlist volume 0.5 gives 0.25; lowering the playlist volume to
    // 0.2 below brings the running song to 0.1.
    EXPECT_NEAR(song.volume, 0.25f, 1e-6f);
    // Well past the 2 s clip. The variation was added without asking for a loop, so the looping
    // comes from playing it as a playlist.
    Advance(5);
    EXPECT_TRUE(audio.IsVoicePlaying(started.voice));

    audio.SetPlaylistMasterVolume(0.2f);
    EXPECT_NEAR(audio.VoiceVolume(started.voice), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(audio.PlaylistMasterVolume(), 0.2f);
    EXPECT_EQ(audio.StopPlaylist(), 1);
    EXPECT_FALSE(audio.IsSoundGroupPlaying("Music"));
}

TEST_F(AudioManagerTest, AVariationAddedAtRunTimeReplacesOneOfTheSameName) {
    Group("CustomDaruro", {1, 2}, {"customSound"}, 3.0f);
    const VoiceId builtIn = audio.PlaySound("CustomDaruro").voice;
    AudioClip recorded = Silence(1.0f);
    ASSERT_TRUE(audio.AddVariation("CustomDaruro", "customSound", recorded));
    EXPECT_FALSE(audio.IsVoicePlaying(builtIn)) << "the old clip is cut before it is freed";
    // The count stays at 1 and the length changes from 3 s to 1 s, which shows a replacement
    // rather than a second entry under the same name.
    EXPECT_EQ(audio.VariationCount("CustomDaruro"), 1);
    EXPECT_FLOAT_EQ(audio.FindGroup("CustomDaruro")->Find("customSound")->clip.Length(), 1.0f);

    ASSERT_TRUE(audio.RemoveVariation("CustomDaruro", "customSound"));
    EXPECT_FALSE(audio.HasVariation("CustomDaruro", "customSound"));
    // Removing the last variation leaves the group in place, so a new one can be added to it
    // later.
    EXPECT_TRUE(audio.HasGroup("CustomDaruro"));
    EXPECT_FALSE(audio.AddVariation("NoSuchGroup", "x", recorded));
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTransform) {
    GameObject* camera = Object("camera", {0, 1.7f, 0});
    audio.SetListenerTransform(&camera->transform());
    camera->transform().SetPosition({3, 1.7f, -4});
    engine.Step(Frame);
    EXPECT_EQ(recorder->ListenerPosition(), Vector3(3, 1.7f, -4));
    // Once the object is gone its transform can no longer be read, so the ears must keep the last
    // position they were given.
    Destroy(camera);
    engine.Step(Frame);
    engine.Step(Frame);
    EXPECT_EQ(recorder->ListenerPosition(), Vector3(3, 1.7f, -4)) << "stays where it was";
}

TEST_F(AudioManagerTest, AListenerComponentLendsItsObjectAsTheEarsWhileEnabled) {
    GameObject* camera = Object("camera", {1, 1.7f, 1});
    auto* ears = camera->AddComponent<AudioListener>();
    engine.Step(Frame);
    EXPECT_EQ(recorder->ListenerPosition(), Vector3(1, 1.7f, 1));
    GameObject* other = Object("other camera", {5, 1.7f, 5});
    // Added while the first listener is still enabled, so the newer one takes over the ears.
    other->AddComponent<AudioListener>();
    ears->SetEnabled(false); // no longer the ears, so it takes nothing away from the newer one
    // Moving the disabled camera too would show up in the position if it were still being
    // followed.
    camera->transform().SetPosition({2, 1.7f, 2});
    engine.Step(Frame);
    EXPECT_EQ(recorder->ListenerPosition(), Vector3(5, 1.7f, 5));
}

TEST_F(AudioManagerTest, TheNewestManagerIsCurrentUntilItGoes) {
    EXPECT_EQ(&AudioManager::Current(), &audio);
    {
        // The inner manager lives only for this block, and leaving it must bring back the outer
        // one rather than leave none current.
        AudioManager inner(engine, std::make_unique<RecordingAudioBackend>());
        EXPECT_EQ(AudioManager::TryCurrent(), &inner);
    }
    EXPECT_EQ(AudioManager::TryCurrent(), &audio);
}

// Remembers every start it is told of; may take itself off the list on the first one.
class StartLog final : public SoundStartListener {
public:
    // Holds its own copies of the names, so the entries stay valid after the callback returns.
    struct Entry {
        std::string group, variation;
        bool spatial;
        Vector3 position;
    };
    std::vector<Entry> told;
    // Null means the listener stays on the list.
    AudioManager* leaveOnFirst = nullptr;
    void OnSoundStarted(const StartedSound& sound) override {
        told.push_back({std::string(sound.group), std::string(sound.variation), sound.spatial, sound.position});
        // Runs after the entry is stored, so the start that triggers the leaving is still
        // recorded. The list is changed while the manager is in the middle of telling it.
        if (leaveOnFirst) leaveOnFirst->RemoveStartListener(this);
    }
};

TEST_F(AudioManagerTest, StartListenersHearWhatStartsWhereAndNothingThatWasRefused) {
    Group("steps", {.voiceLimit = 1}, {"a"});
    Group("music", {.playlist = true}, {"tune"});
    StartLog log;
    audio.AddStartListener(&log);
    audio.AddStartListener(&log); // once is enough
    GameObject* monster = Object("monster", {3, 0, -4});
    audio.PlaySound3DFollowTransform("steps", monster->transform());
    audio.PlaySound3DAtVector3("steps", {1, 2, 3}); // refused: the group is full
    audio.PlayPlaylist("music");
    audio.PlaySound3DAtVector3("music", {5, 5, 5}); // music is flat wherever it is asked for
    audio.PlaySound("nothing");
    // Five plays give three entries: the followed step, the playlist and the music asked for at a
    // place. The refused step and the unknown group tell nothing, and the double registration does
    // not double the entries.
    ASSERT_EQ(log.told.size(), 3u);
    EXPECT_EQ(log.told[0].group, "steps");
    EXPECT_EQ(log.told[0].variation, "a");
    EXPECT_TRUE(log.told[0].spatial);
    EXPECT_EQ(log.told[0].position, (Vector3{3, 0, -4}));
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(log.told[i].group, "music");
        EXPECT_FALSE(log.told[i].spatial);
        EXPECT_EQ(log.told[i].position, Vector3::Zero());
    }

    audio.RemoveStartListener(&log);
    // Lets the 1 s step end so that the group, limited to one voice, has room again. Otherwise the
    // next play would be refused and the silence would not prove that the listener was removed.
    Advance(1.1);
    audio.PlaySound("steps");
    EXPECT_EQ(log.told.size(), 3u);
}

TEST_F(AudioManagerTest, AListenerMayLeaveWhileBeingToldAndTheOthersStillHear) {
    Group("fx", {}, {"v"});
    StartLog leaving, staying;
    leaving.leaveOnFirst = &audio;
    // The leaving listener is added ahead of the staying one, so its removal during the first
    // sound would expose a walk over the list that then skips the next entry.
    audio.AddStartListener(&leaving);
    audio.AddStartListener(&staying);
    audio.PlaySound("fx");
    audio.PlaySound("fx");
    EXPECT_EQ(leaving.told.size(), 1u);
    EXPECT_EQ(staying.told.size(), 2u);
}

// With two voices in the whole pool, two groups with one sound each can exhaust it before a group
// limit comes into play.
class SmallPoolTest : public AudioManagerTest {
protected:
    SmallPoolTest() : AudioManagerTest(2) {}
};

TEST_F(SmallPoolTest, WhenEveryVoiceIsBusyNewSoundsAreDroppedWithOneWarning) {
    Group("a", {}, {"v"});
    Group("b", {}, {"v"});
    LogCapture log;
    EXPECT_TRUE(audio.PlaySound("a").played);
    EXPECT_TRUE(audio.PlaySound("b").played);
    EXPECT_FALSE(audio.PlaySound("a").played);
    EXPECT_FALSE(audio.PlaySound("b").played);
    // The two refusals come from different groups, yet the warning is given once, as it concerns
    // the shared pool.
    EXPECT_EQ(log.Count("every voice is busy"), 1);
    // Past the end of the 1 s clips, so the pool has voices again and playing must recover.
    Advance(1.1);
    EXPECT_TRUE(audio.PlaySound("a").played);
}

} // namespace
