/*
 * Plays clips through a fixed pool of OpenAL sources, where a voice number is an index into the
 * pool. CreateVoice claims a free source and attaches the clip's cached buffer, the setters and
 * PlayVoice then act on that source, and DestroyVoice gives it back. A sound that ends by itself
 * still holds its source until DestroyVoice. If the constructor gets no source at all, the voice,
 * clip and listener calls go to a silent recording backend instead, so exactly one of `device` and
 * `silent` is set.
 */
#include "engine/audio/openal/OpenALAudioBackend.h"

#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ng {
namespace {

// OpenAL Soft and the ALSA library it loads print their own complaints to stderr when
// there is no sound card; the backend reports a missing device in one line of its own.
// ALSOFT_LOGLEVEL set by hand still wins (setenv does not overwrite).
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Has to run before alcOpenDevice, while the libraries have not yet looked for a card. The handle
// is never closed, so the handler stays installed in the loaded library.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Loaded here first, OpenAL's own load of it later gets this same copy.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&SilentAlsaError);
    }
}

// The engine's axes are left-handed (+Z forward, +X right); OpenAL's are right-handed.
// Mirroring Z keeps left on the left.
void ToAl(Vector3 v, ALfloat out[3]) {
    // A point 5 m ahead, (3, 1, 5), becomes (3, 1, -5).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Distances in metres: full volume within a couple of metres, fading with inverse distance,
// and no further fading past the far end so a distant monster is still faintly heard.
constexpr ALfloat ReferenceDistance = 2.0f;
constexpr ALfloat MaxDistance = 40.0f;
constexpr ALfloat Rolloff = 1.0f;

} // namespace

// Owns every OpenAL object. `sources` and `inUse` share their indexes. Buffers are keyed by the
// clip's address, so a clip must not move or be freed before ForgetClip.
struct OpenALAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<ALuint> sources;
    std::vector<bool> inUse;
    std::unordered_map<const AudioClip*, ALuint> buffers;

    // The order matters: sources let go of their buffers before the buffers are deleted, and the
    // context stays current until the last al call. Either handle may be null when the constructor
    // got only part of the way.
    ~Device() {
        if (!sources.empty()) {
            alSourceStopv(static_cast<ALsizei>(sources.size()), sources.data());
            for (ALuint source : sources) alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        }
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // Null for a number out of range or a free slot, which makes the setters ignore a destroyed
    // voice. A slot claimed again passes the check, whoever holds the number.
    ALuint* Source(int voice) {
        if (voice < 0 || voice >= static_cast<int>(sources.size()) || !inUse[voice]) return nullptr;
        return &sources[voice];
    }

    // Converts a clip on first use and returns the cached buffer afterwards. Returns 0 on failure
    // and caches nothing, so a later call tries again.
    ALuint Upload(const AudioClip& clip) {
        auto found = buffers.find(&clip);
        if (found != buffers.end()) return found->second;
        std::vector<int16_t> pcm(clip.samples.size());
        std::transform(clip.samples.begin(), clip.samples.end(), pcm.begin(), [](float sample) {
            // Clamping comes first because a louder sample would not fit in 16 bits: 1.5 gives
            // 32767, 0.5 gives 16384, -1 gives -32767.
            return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        });
        ALuint buffer = 0;
        // Clears any older error, so the check below sees only this upload's.
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers.emplace(&clip, buffer);
        return buffer;
    }
};

OpenALAudioBackend::OpenALAudioBackend(int sourceCount) {
    QuietenSoundLibraries();
    // Built in a local and moved to `device` only once it has a source; on the silent path its
    // destructor closes whatever was opened.
    auto opened = std::make_unique<Device>();
    opened->device = alcOpenDevice(nullptr);
    if (opened->device) opened->context = alcCreateContext(opened->device, nullptr);
    if (opened->context && alcMakeContextCurrent(opened->context)) {
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        alGetError();
        for (int i = 0; i < sourceCount; ++i) {
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) break; // the device offers fewer: use what we got
            alSourcef(source, AL_REFERENCE_DISTANCE, ReferenceDistance);
            alSourcef(source, AL_MAX_DISTANCE, MaxDistance);
            alSourcef(source, AL_ROLLOFF_FACTOR, Rolloff);
            opened->sources.push_back(source);
        }
        opened->inUse.assign(opened->sources.size(), false);
    }
    if (opened->sources.empty()) {
        const char* reason = !opened->device ? "no sound device could be opened" : "the sound device gave no voices";
        Log::Warning(std::string("audio: ") + reason + "; the game plays silently");
        silent = std::make_unique<RecordingAudioBackend>(sourceCount, false);
        return;
    }
    device = std::move(opened);
}

// Defined here because unique_ptr needs the complete Device type to delete it.
OpenALAudioBackend::~OpenALAudioBackend() = default;

bool OpenALAudioBackend::HasDevice() const { return device != nullptr; }

int OpenALAudioBackend::VoiceCapacity() const {
    return device ? static_cast<int>(device->sources.size()) : silent->VoiceCapacity();
}

void OpenALAudioBackend::PrepareClip(const AudioClip& clip) {
    if (!device) return silent->PrepareClip(clip);
    // Uploading ahead spares the first CreateVoice the conversion. A failure is not reported here;
    // CreateVoice tries again.
    device->Upload(clip);
}

// Must run before a clip is freed or its samples change, or a later clip at the same address would
// play the old buffer.
void OpenALAudioBackend::ForgetClip(const AudioClip& clip) {
    if (!device) return silent->ForgetClip(clip);
    auto found = device->buffers.find(&clip);
    if (found == device->buffers.end()) return;
    // A buffer still attached to a source cannot be deleted.
    for (size_t i = 0; i < device->sources.size(); ++i) {
        ALint attached = 0;
        alGetSourcei(device->sources[i], AL_BUFFER, &attached);
        if (static_cast<ALuint>(attached) == found->second) {
            // The voice falls silent but its slot stays claimed until DestroyVoice.
            alSourceStop(device->sources[i]);
            alSourcei(device->sources[i], AL_BUFFER, 0);
        }
    }
    alDeleteBuffers(1, &found->second);
    device->buffers.erase(found);
}

// Returns -1 without a clip, without a free source, or when the upload fails. The slot is marked
// only after the upload succeeds, so a refusal leaves the pool unchanged.
int OpenALAudioBackend::CreateVoice(const VoiceRequest& request) {
    if (!device) return silent->CreateVoice(request);
    if (!request.clip) return -1;
    auto free = std::find(device->inUse.begin(), device->inUse.end(), false);
    if (free == device->inUse.end()) return -1;
    const ALuint buffer = device->Upload(*request.clip);
    if (buffer == 0) return -1;
    const int voice = static_cast<int>(free - device->inUse.begin());
    const ALuint source = device->sources[voice];
    device->inUse[voice] = true;
    // A reused source still carries the last voice's gain, pitch and looping, so all are reset. It
    // is stopped first because OpenAL refuses to change the buffer of a playing source.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    // Needs `inUse` already set, or Source() would return null. The voice stays 2D until
    // SetVoicePosition.
    SetVoice2D(voice);
    return voice;
}

void OpenALAudioBackend::DestroyVoice(int voice) {
    if (!device) return silent->DestroyVoice(voice);
    if (ALuint* source = device->Source(voice)) {
        alSourceStop(*source);
        alSourcei(*source, AL_BUFFER, 0);
        device->inUse[voice] = false;
    }
}

void OpenALAudioBackend::SetVoicePosition(int voice, Vector3 position) {
    if (!device) return silent->SetVoicePosition(voice, position);
    if (ALuint* source = device->Source(voice)) {
        ALfloat at[3];
        ToAl(position, at);
        // Undoes SetVoice2D; otherwise the position would be read as an offset from the listener.
        alSourcei(*source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(*source, AL_POSITION, at);
    }
}

void OpenALAudioBackend::SetVoice2D(int voice) {
    if (!device) return silent->SetVoice2D(voice);
    if (ALuint* source = device->Source(voice)) {
        // At the listener itself, so it is neither panned nor attenuated.
        alSourcei(*source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(*source, AL_POSITION, 0, 0, 0);
    }
}

void OpenALAudioBackend::SetVoiceGain(int voice, float gain) {
    if (!device) return silent->SetVoiceGain(voice, gain);
    // OpenAL rejects a negative gain, so it becomes silence.
    if (ALuint* source = device->Source(voice)) alSourcef(*source, AL_GAIN, std::max(gain, 0.0f));
}

void OpenALAudioBackend::SetVoicePitch(int voice, float pitch) {
    if (!device) return silent->SetVoicePitch(voice, pitch);
    // Zero or a negative pitch falls back to the normal rate.
    if (ALuint* source = device->Source(voice)) alSourcef(*source, AL_PITCH, pitch > 0 ? pitch : 1.0f);
}

void OpenALAudioBackend::SetVoiceLoop(int voice, bool loop) {
    if (!device) return silent->SetVoiceLoop(voice, loop);
    if (ALuint* source = device->Source(voice)) alSourcei(*source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::PlayVoice(int voice) {
    if (!device) return silent->PlayVoice(voice);
    if (ALuint* source = device->Source(voice)) alSourcePlay(*source);
}

void OpenALAudioBackend::StopVoice(int voice) {
    if (!device) return silent->StopVoice(voice);
    if (ALuint* source = device->Source(voice)) alSourceStop(*source);
}

bool OpenALAudioBackend::IsVoicePlaying(int voice) const {
    if (!device) return silent->IsVoicePlaying(voice);
    ALuint* source = device->Source(voice);
    if (!source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(*source, AL_SOURCE_STATE, &state);
    // A voice created but not yet started also counts as not playing.
    return state == AL_PLAYING;
}

void OpenALAudioBackend::SetListener(Vector3 position, Vector3 forward, Vector3 up) {
    if (!device) return silent->SetListener(position, forward, up);
    ALfloat at[3];
    ToAl(position, at);
    alListenerfv(AL_POSITION, at);
    // OpenAL takes forward and up as one array of six floats, both mirrored like positions.
    ALfloat orientation[6];
    ToAl(forward, orientation);
    ToAl(up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALAudioBackend::SetMasterGain(float gain) {
    if (!device) return silent->SetMasterGain(gain);
    alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

void OpenALAudioBackend::SetClock(double gameTime) {
    // A real device keeps its own time; only the silent backend measures sounds by the game clock.
    if (!device) silent->SetClock(gameTime);
}

} // namespace ng
