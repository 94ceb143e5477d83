#pragma once
// What the audio manager needs from a sound output: a fixed pool of voices, each playing
// one clip 2D or at a point, and a listener. Backends keep their own resources behind
// this; the manager never sees a device type.

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceRequest.h"
#include "engine/core/Math.h"

namespace ng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // How many voices can exist at once.
    virtual int VoiceCapacity() const = 0;

    // A clip is about to be played (uploaded ahead so a play does no work), or is about to
    // be freed: no voice holds it any more.
    virtual void PrepareClip(const AudioClip& clip) = 0;
    virtual void ForgetClip(const AudioClip& clip) = 0;
    // Whether a prepared clip must keep its samples in memory. A backend that only times
    // its voices needs their lengths alone.
    virtual bool KeepsSamples() const { return true; }

    // A stopped voice for the clip: gain 1, pitch 1, not looping, 2D. -1 when none is free.
    // The clip must outlive the voice.
    virtual int CreateVoice(const VoiceRequest& request) = 0;
    virtual void DestroyVoice(int voice) = 0;

    virtual void SetVoicePosition(int voice, Vector3 position) = 0; // makes it 3D
    virtual void SetVoice2D(int voice) = 0;
    virtual void SetVoiceGain(int voice, float gain) = 0;
    virtual void SetVoicePitch(int voice, float pitch) = 0;
    virtual void SetVoiceLoop(int voice, bool loop) = 0;
    virtual void PlayVoice(int voice) = 0;
    virtual void StopVoice(int voice) = 0;
    virtual bool IsVoicePlaying(int voice) const = 0;

    virtual void SetListener(Vector3 position, Vector3 forward, Vector3 up) = 0;
    virtual void SetMasterGain(float gain) = 0;

    // Game time now. A backend without a device measures a voice's life with it; a device
    // plays in real time and ignores it.
    virtual void SetClock(double gameTime) = 0;
};

} // namespace ng
