#pragma once
// Sound through OpenAL Soft: a pool of 3D sources opened once, one buffer per clip,
// inverse-distance rolloff, the listener at the camera. Without a sound device it logs
// one line and behaves as the silent recording backend, so nothing above it changes.

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace ng {

class OpenALAudioBackend final : public AudioBackend {
public:
    static constexpr int DefaultSources = 48;

    explicit OpenALAudioBackend(int sources = DefaultSources);
    ~OpenALAudioBackend() override;
    OpenALAudioBackend(const OpenALAudioBackend&) = delete;
    OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

    // False when no device could be opened and sounds are silent.
    bool HasDevice() const;

    int VoiceCapacity() const override;
    void PrepareClip(const AudioClip& clip) override;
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
    void SetMasterGain(float gain) override;
    void SetClock(double gameTime) override;

private:
    struct Device;
    std::unique_ptr<Device> device;            // null without a sound device
    std::unique_ptr<AudioBackend> silent;      // stands in when there is no device
};

} // namespace ng
