/*
 * Runs the OpenAL backend with and without a usable output and checks what the audio manager does
 * on top of it. The first test takes the machine as it is: it asks the backend whether it has a
 * device and expects silence, timing and one log line if not. The second makes the library write
 * its mix to a wave file in a child process, then reads that file back in the parent and compares
 * the energy of the two channels. The child reports through its exit code, which has to be checked
 * before the file is read.
 */
#include "engine/audio/AudioManager.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/core/Log.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace ng;

namespace {

// The level is constant, so this is no audible pitch; the test that uses it depends only on the
// clip's length. The sample count is rounded down to a whole number.
AudioClip Tone(float seconds) {
    AudioClip clip;
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate), 0.25f);
    return clip;
}

// This machine has no sound card: the backend must say so once and carry on silently,
// keeping sounds' timing so the game behaves as it would with speakers.
TEST(OpenALAudioBackendTest, WithoutASoundDeviceItLogsOnceAndTheManagerStillWorks) {
    // Starts before the backend is created, because the missing device is reported at creation.
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = CreateAudioBackend(AudioBackendKind::OpenAL);
    // Borrowed from the unique_ptr, and used only before the backend is moved into the manager.
    // The cast also shows that the factory returned the kind it was asked for.
    auto* openAl = dynamic_cast<OpenALAudioBackend*>(backend.get());
    ASSERT_NE(openAl, nullptr);
    const bool silent = !openAl->HasDevice();
    // Counting line breaks counts logged lines: exactly one without a device, none with one. The
    // test can so run on either sort of machine.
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
        // One step has passed, about 0.017 s of a 0.2 s clip, so the sound must still count as
        // playing. After the next 20 steps 21/60 = 0.35 s have gone by and it must have ended.
        EXPECT_TRUE(audio.IsSoundGroupPlaying("fx"));
        for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
        EXPECT_FALSE(audio.IsSoundGroupPlaying("fx"));
    }
    audio.RemoveVariation("fx", "beep");
    EXPECT_EQ(log.Count("\n"), silent ? 1 : 0) << "nothing more is logged while silent:\n" << log.Text();
}

// What the mixer wrote: the energy of each stereo channel.
struct ChannelEnergy {
    // Sums of squared samples, not averages, so they grow with the length of the file; only the
    // ratio of left to right says where a sound sits.
    double left = 0, right = 0;
};

// Reads a RIFF wave file of 16-bit or float samples, stereo.
bool ReadWave(const std::filesystem::path& path, ChannelEnergy& energy) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that can't be opened gives an empty vector, which the next check turns
    // into false.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
    int channels = 0, bits = 0, format = 0;
    // Starts after the 12-byte RIFF header and goes from chunk to chunk: a four-byte name, a
    // four-byte size, then the body. The condition makes sure that a whole chunk header is there
    // to read.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        const char* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            // In the format chunk the sample format is at byte 0, the channel count at 2 and the
            // bits per sample at 14.
            uint16_t tag = 0, count = 0, depth = 0;
            std::memcpy(&tag, body, 2);
            std::memcpy(&count, body + 2, 2);
            std::memcpy(&depth, body + 14, 2);
            // An extensible header names the real format in its sub-format's first two bytes.
            if (tag == 0xFFFE && size >= 26) std::memcpy(&tag, body + 24, 2);
            format = tag, channels = count, bits = depth;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Format 1 is integer PCM and 3 is floating point. The format chunk has to come first:
            // until it is read these values are all 0 and the data is refused.
            if (channels != 2 || !((format == 1 && bits == 16) || (format == 3 && bits == 32))) return false;
            // A stereo frame takes 4 bytes at 16 bits and 8 at 32. The size is capped at the bytes
            // really present, in case the header claims more.
            const size_t frameBytes = bits / 8 * 2, frames = std::min<size_t>(size, bytes.size() - at - 8) / frameBytes;
            for (size_t i = 0; i < frames; ++i) {
                double sample[2];
                for (int c = 0; c < 2; ++c) {
                    const char* p = body + i * frameBytes + c * (bits / 8);
                    if (bits == 16) {
                        int16_t v = 0;
                        std::memcpy(&v, p, 2);
                        // Maps the 16-bit range to -1 up to just under 1, the same scale as float
                        // samples.
                        sample[c] = v / 32768.0;
                    } else {
                        float v = 0;
                        std::memcpy(&v, p, 4);
                        sample[c] = v;
                    }
                }
                energy.left += sample[0] * sample[0];
                energy.right += sample[1] * sample[1];
            }
            return true;
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by a pad byte, so the
        // next starts 14 bytes on.
        at += 8 + size + (size & 1);
    }
    return false;
}

struct PlacedSound {
    const char* what;
    Vector3 source;
    float listenerYaw; // degrees
    bool louderOnTheRight;
};

// Plays a tone through OpenAL Soft's file writer, in a child process so that the library
// reads this configuration afresh: 0 when it played, 3 when the writer could not open.
int PlayToFile(const std::filesystem::path& folder, const PlacedSound& sound) {
    const std::filesystem::path config = folder / "alsoft.conf", wave = folder / "out.wav";
    // The temporary stream closes here, so the configuration is complete on disk before the child
    // starts.
    std::ofstream(config) << "[general]\ndrivers=wave\nchannels=stereo\n[wave]\nfile=" << wave.string() << "\n";
    const pid_t child = fork();
    if (child == 0) {
        // Set in the child only, so the parent's environment stays as it was, and before the
        // backend is made, since the library reads it when it starts up.
        setenv("ALSOFT_CONF", config.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        int status = 0;
        {
            // The enclosing block destroys the manager, and the backend it owns, before the
            // process ends; _Exit would not run their destructors.
            auto backend = std::make_unique<OpenALAudioBackend>();
            if (!backend->HasDevice()) std::_Exit(3);
            Engine engine;
            AudioManager audio(engine, std::move(backend));
            audio.CreateGroup("voice", {1, 4});
            AudioClip tone;
            tone.samples.resize(static_cast<size_t>(tone.sampleRate / 2));
            for (size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * i / tone.sampleRate);
            audio.AddVariation("voice", "growl", tone);
            Transform& ears = engine.ActiveScene().CreateGameObject("camera")->transform();
            ears.SetEulerAngles({0, sound.listenerYaw, 0});
            audio.SetListenerTransform(&ears);
            engine.Step(1.0 / 60);
            // Code 4 marks a sound the manager declined to play, distinct from 3 for a missing
            // writer.
            status = audio.PlaySound3DAtVector3("voice", sound.source, 1, "growl").played ? 0 : 4;
            // The writer mixes on its own clock: let the tone play out.
            for (int i = 0; i < 45; ++i) {
                // 45 rounds of at least 16 ms are 0.72 s of real time, and 0.75 s of engine time,
                // both longer than the 0.5 s tone.
                engine.Step(1.0 / 60);
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
        }
        // Leaves without running exit handlers or flushing buffers copied from the parent, and
        // without returning into the test runner.
        std::_Exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code; -1 then fails the caller's check for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real mixer places what the game plays around the ears it is given.
TEST(OpenALAudioBackendTest, ASoundIsHeardFromItsSideOfTheListener) {
    // The third case keeps the source of the first and turns the listener by 180 degrees, so the
    // louder side must swap. It would fail if only the world position were used.
    const PlacedSound cases[] = {
        {"to the right", {3, 0, 0}, 0, true},
        {"to the left", {-3, 0, 0}, 0, false},
        {"to the right of a listener turned round", {3, 0, 0}, 180, false},
    };
    for (const PlacedSound& sound : cases) {
        SCOPED_TRACE(sound.what);
        // A new folder for each case, so a wave file left by the previous one can't be read by
        // mistake.
        ng::test::TempFolder folder;
        const int played = PlayToFile(folder.Path(), sound);
        if (played == 3) GTEST_SKIP() << "this OpenAL has no file writer";
        ASSERT_EQ(played, 0);
        ChannelEnergy energy;
        ASSERT_TRUE(ReadWave(folder.Path() / "out.wav", energy));
        // A silent file is caught here, where the message says so, instead of in the comparison of
        // sides.
        ASSERT_GT(energy.left + energy.right, 1.0) << "the tone reached the mix";
        const double louder = sound.louderOnTheRight ? energy.right : energy.left;
        const double quieter = sound.louderOnTheRight ? energy.left : energy.right;
        // Twice the energy is about 3 dB, a clear lean to one side rather than a rounding
        // difference.
        EXPECT_GT(louder, 2 * quieter) << "left " << energy.left << ", right " << energy.right;
    }
}

} // namespace
