/*
 * Simulates voices in a fixed array of slots, with no sound output. CreateVoice claims the first
 * free slot, PlayVoice works out when the clip will end, and IsVoicePlaying compares that with the
 * time last given to SetClock. Nothing happens at the end itself: the slot stays claimed until
 * DestroyVoice or ForgetClip clears it. Starts and cut-offs go to two logs when logging is on.
 */
#include "engine/audio/recording/RecordingAudioBackend.h"

#include <algorithm>

namespace ng {

// A capacity of zero or less still gives one slot.
RecordingAudioBackend::RecordingAudioBackend(int capacity, bool keep, bool samples)
    : slots(static_cast<size_t>(std::max(capacity, 1))), keepLog(keep), keepSamples(samples) {}

void RecordingAudioBackend::ClearLog() {
    played.clear();
    stopped.clear();
}

RecordingAudioBackend::Slot* RecordingAudioBackend::At(int voice) {
    if (voice < 0 || voice >= static_cast<int>(slots.size()) || !slots[voice].inUse) return nullptr;
    return &slots[voice];
}

const RecordingAudioBackend::Slot* RecordingAudioBackend::At(int voice) const {
    return const_cast<RecordingAudioBackend*>(this)->At(voice);
}

template <typename Entry>
void RecordingAudioBackend::Append(std::vector<Entry>& log, Entry entry) {
    if (!keepLog) return;
    // At 65536 entries the oldest 32768 go at once, so the costly shift happens once per 32768
    // appends rather than on each.
    if (log.size() >= LogLimit) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(LogLimit / 2));
    log.push_back(std::move(entry));
}

Vector3 RecordingAudioBackend::VoicePosition(int voice) const {
    const Slot* slot = At(voice);
    return slot ? slot->position : Vector3::Zero();
}

float RecordingAudioBackend::VoiceGain(int voice) const {
    const Slot* slot = At(voice);
    return slot ? slot->gain * masterGain : 0.0f;
}

bool RecordingAudioBackend::VoiceLoops(int voice) const {
    const Slot* slot = At(voice);
    return slot && slot->loop;
}

int RecordingAudioBackend::LiveVoiceCount() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.inUse; }));
}

void RecordingAudioBackend::ForgetClip(const AudioClip& clip) {
    // The manager stops every voice of a clip before freeing it; a voice still holding it
    // here would be a bug there, so drop it rather than keep a dangling pointer.
    for (Slot& slot : slots) {
        // Frees the slot without an entry in the stopped log.
        if (slot.inUse && slot.clip == &clip) slot = Slot{};
    }
}

int RecordingAudioBackend::CreateVoice(const VoiceRequest& request) {
    if (!request.clip) return -1;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.inUse) continue;
        slot = Slot{};
        slot.inUse = true;
        slot.clip = request.clip;
        // The names serve only the log, so without it no strings are copied.
        if (keepLog) {
            slot.group = std::string(request.group);
            slot.variation = std::string(request.variation);
        }
        slot.followsTransform = request.followsTransform;
        return static_cast<int>(i);
    }
    return -1;
}

void RecordingAudioBackend::DestroyVoice(int voice) {
    if (!At(voice)) return;
    // Must come before the reset, which wipes the names the stopped entry needs.
    StopVoice(voice);
    slots[voice] = Slot{};
}

void RecordingAudioBackend::SetVoicePosition(int voice, Vector3 position) {
    if (Slot* slot = At(voice)) {
        slot->position = position;
        slot->spatial = true;
    }
}

void RecordingAudioBackend::SetVoice2D(int voice) {
    if (Slot* slot = At(voice)) {
        slot->position = Vector3::Zero();
        slot->spatial = false;
    }
}

void RecordingAudioBackend::SetVoiceGain(int voice, float gain) {
    if (Slot* slot = At(voice)) slot->gain = gain;
}

void RecordingAudioBackend::SetVoicePitch(int voice, float pitch) {
    // Keeps the pitch above zero, since PlayVoice divides by it.
    if (Slot* slot = At(voice)) slot->pitch = pitch > 0 ? pitch : 1.0f;
}

void RecordingAudioBackend::SetVoiceLoop(int voice, bool loop) {
    if (Slot* slot = At(voice)) slot->loop = loop;
}

void RecordingAudioBackend::PlayVoice(int voice) {
    Slot* slot = At(voice);
    if (!slot) return;
    // A 3 s clip at pitch 1.5 started at time 10 ends at 12. Position, gain and pitch should be
    // set before this call: later changes alter neither the end time nor the logged entry.
    slot->started = true;
    // A faster playback rate ends the clip sooner, as it would on a device.
    slot->endTime = now + static_cast<double>(slot->clip->Length()) / slot->pitch;
    Append(played, PlayedSound{slot->group, slot->variation, slot->position, slot->gain * masterGain, now,
                               slot->followsTransform, slot->spatial, voice});
}

void RecordingAudioBackend::StopVoice(int voice) {
    Slot* slot = At(voice);
    // A sound that already ran out was not cut off, so it is not logged as stopped.
    if (!slot || !IsVoicePlaying(voice)) return;
    slot->started = false;
    Append(stopped, StoppedSound{slot->group, slot->variation, now, voice});
}

bool RecordingAudioBackend::IsVoicePlaying(int voice) const {
    const Slot* slot = At(voice);
    // A looping voice ends only when stopped or cleared, whatever its end time.
    return slot && slot->started && (slot->loop || now < slot->endTime);
}

// The listener's orientation is not kept, as nothing is panned here.
void RecordingAudioBackend::SetListener(Vector3 position, Vector3, Vector3) { listenerPosition = position; }

} // namespace ng
