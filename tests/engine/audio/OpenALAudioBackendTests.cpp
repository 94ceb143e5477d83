#include "engine/audio/AudioManager.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ng;

namespace {

AudioClip Tone(float seconds) {
    AudioClip clip;
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate), 0.25f);
    return clip;
}

// This machine has no sound card: the backend must say so once and carry on silently,
// keeping sounds' timing so the game behaves as it would with speakers.
TEST(OpenALAudioBackendTest, WithoutASoundDeviceItLogsOnceAndTheManagerStillWorks) {
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = CreateAudioBackend(AudioBackendKind::OpenAL);
    auto* openAl = dynamic_cast<OpenALAudioBackend*>(backend.get());
    ASSERT_NE(openAl, nullptr);
    const bool silent = !openAl->HasDevice();
    EXPECT_EQ(log.Count("\n"), silent ? 1 : 0) << log.Text();
    if (silent) {
        EXPECT_TRUE(log.Contains("no sound device"));
    }
    EXPECT_GT(backend->VoiceCapacity(), 0);

    Engine engine;
    AudioManager audio(engine, std::move(backend));
    audio.CreateGroup("fx", {1, 4});
    audio.AddVariation("fx", "beep", Tone(0.2f));
    Transform& listener = engine.ActiveScene().CreateGameObject("camera")->transform();
    audio.SetListenerTransform(&listener);
    const PlaySoundResult played = audio.PlaySound3DAtVector3("fx", {1, 0, 2}, 1, "beep");
    EXPECT_TRUE(played.played);
    audio.MuteEverything();
    audio.UnmuteEverything();
    engine.Step(1.0 / 60);
    if (silent) {
        EXPECT_TRUE(audio.IsSoundGroupPlaying("fx"));
        for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
        EXPECT_FALSE(audio.IsSoundGroupPlaying("fx"));
    }
    audio.RemoveVariation("fx", "beep");
    EXPECT_EQ(log.Count("\n"), silent ? 1 : 0) << "nothing more is logged while silent:\n" << log.Text();
}

} // namespace
