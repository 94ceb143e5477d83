#pragma once
// A backend without a device. It keeps a log of every sound started and cut off, and lets
// a voice "play" for its clip's length in game time, so voice counts and "is it playing"
// behave headless as they would with speakers. With the log off it is the silent output
// the desktop falls back to when there is no sound device.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/recording/PlayedSound.h"
#include "engine/audio/recording/StoppedSound.h"

#include <string>
#include <vector>

namespace ng {

class RecordingAudioBackend final : public AudioBackend {
public:
    static constexpr int DefaultCapacity = 128;
    // A long headless run keeps only the most recent entries past this many.
    static constexpr size_t LogLimit = 1 << 16;

    explicit RecordingAudioBackend(int capacity = DefaultCapacity, bool keepLog = true, bool keepSamples = true);

    const std::vector<PlayedSound>& Played() const { return played; }
    const std::vector<StoppedSound>& Stopped() const { return stopped; }
    void ClearLog();

    // What a voice is doing now.
    Vector3 VoicePosition(int voice) const;
    float VoiceGain(int voice) const;
    bool VoiceLoops(int voice) const;
    float MasterGain() const { return masterGain; }
    Vector3 ListenerPosition() const { return listenerPosition; }
    int LiveVoiceCount() const;

    int VoiceCapacity() const override { return static_cast<int>(slots.size()); }
    void PrepareClip(const AudioClip&) override {}
    bool KeepsSamples() const override { return keepSamples; }
    void ForgetClip(const AudioClip& clip) override;
    int CreateVoice(const VoiceRequest& request) override;
    void DestroyVoice(int voice) override;
    void SetVoicePosition(int voice, Vector3 position) override;
    void SetVoice2D(int voice) override;
    void SetVoiceGain(int voice, float gain) override;
    void SetVoicePitch(int voice, float pitch) override;
    void SetVoiceLoop(int voice, bool loop) override;
    void PlayVoice(int voice) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    void SetListener(Vector3 position, Vector3 forward, Vector3 up) override;
    void SetMasterGain(float gain) override { masterGain = gain; }
    void SetClock(double gameTime) override { now = gameTime; }

private:
    struct Slot {
        const AudioClip* clip = nullptr;
        std::string group;
        std::string variation;
        Vector3 position;
        float gain = 1;
        float pitch = 1;
        double endTime = 0;
        bool inUse = false;
        bool spatial = false;
        bool loop = false;
        bool started = false;
        bool followsTransform = false;
    };

    Slot* At(int voice);
    const Slot* At(int voice) const;
    template <typename Entry>
    void Append(std::vector<Entry>& log, Entry entry);

    std::vector<Slot> slots;
    std::vector<PlayedSound> played;
    std::vector<StoppedSound> stopped;
    Vector3 listenerPosition;
    float masterGain = 1;
    double now = 0;
    bool keepLog;
    bool keepSamples;
};

} // namespace ng
