/*
 * Plays named sound groups through a fixed pool of voice slots, each tied to a backend voice while
 * in use. A play call picks a variation, frees finished voices, enforces the group's limit, claims
 * a slot, sets up the backend voice and tells the start listeners. Callers hold a slot and
 * generation, not a pointer, so an id goes stale once its voice is released. Liveness comes from
 * the backend, which may measure it by game time, so the clock is synced before voices are
 * queried. Step, run in the render phase, moves the listener and following voices, then reaps
 * finished ones.
 */
#include "engine/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>

namespace ng {
namespace {

// The manager that Current returns. Each manager remembers the one it replaced, so destroying the
// newest brings the earlier one back.
AudioManager* currentManager = nullptr;

// Written as a test for greater than zero, so NaN also becomes 0.
float NonNegative(float value) { return value > 0 ? value : 0.0f; }

} // namespace

AudioManager::AudioManager(Engine& owner, std::unique_ptr<AudioBackend> output)
    : engine(owner), backend(std::move(output)) {
    // The clamp keeps a negative capacity from turning into a huge size. The pool is not resized
    // afterwards, so slot numbers and pointers into it stay valid.
    voices.resize(static_cast<size_t>(std::max(backend->VoiceCapacity(), 0)));
    engine.AddSystem(FramePhase::Render, this);
    ApplyMaster();
    backend->SetListener(Vector3::Zero(), Vector3::Forward(), Vector3::Up());
    SyncClock();
    previous = currentManager;
    currentManager = this;
}

AudioManager::~AudioManager() {
    for (ActiveVoice& voice : voices) {
        // Backend voices are given back while the backend and the clips they play still exist.
        if (voice.inUse) Release(voice, false);
    }
    engine.RemoveSystem(this);
    if (currentManager == this) currentManager = previous;
}

AudioManager& AudioManager::Current() {
    if (!currentManager) {
        Log::Error("audio: no audio manager is running");
        std::abort();
    }
    return *currentManager;
}

AudioManager* AudioManager::TryCurrent() { return currentManager; }

// ---- groups and variations

SoundGroup* AudioManager::Group(std::string_view name) const {
    auto found = groups.find(name);
    return found == groups.end() ? nullptr : found->second.get();
}

// Returns true only for a new group. An existing one keeps its variations and takes the new
// settings, and its playing voices change volume at once; a lower voice limit stops none of them.
bool AudioManager::CreateGroup(std::string_view name, SoundGroupSettings settings) {
    settings.volume = NonNegative(settings.volume);
    // With a limit of 0, Start would find even a silent group full, since 0 live voices already
    // reaches it.
    settings.voiceLimit = std::max(settings.voiceLimit, 1);
    if (SoundGroup* group = Group(name)) {
        group->MutableSettings() = settings;
        ApplyGains(group);
        return false;
    }
    groups.emplace(std::string(name), std::make_unique<SoundGroup>(std::string(name), settings));
    return true;
}

bool AudioManager::AddVariation(std::string_view groupName, std::string_view name, AudioClip clip,
                                VariationSettings settings) {
    SoundGroup* group = Group(groupName);
    if (!group) {
        if (FirstWarning(groupName, {})) {
            Log::Warning("audio: cannot add a variation to the unknown sound group \"" + std::string(groupName) + "\"");
        }
        return false;
    }
    // A variation of the same name is about to be replaced. Its voices must stop and the backend
    // must forget the clip first, because a clip has to outlive the voices playing it.
    if (SoundVariation* existing = group->Find(name)) {
        StopVoicesOf(*existing);
        backend->ForgetClip(existing->clip);
    }
    settings.volume = NonNegative(settings.volume);
    if (settings.pitch <= 0) settings.pitch = 1;
    SoundVariation& added = group->Put(name, std::move(clip), settings);
    // Prepares the clip stored in the group, since the parameter has been moved from. Samples may
    // be dropped only after this, as the backend may need them to prepare.
    backend->PrepareClip(added.clip);
    if (!backend->KeepsSamples()) added.clip.DropSamples();
    return true;
}

bool AudioManager::RemoveVariation(std::string_view groupName, std::string_view name) {
    SoundGroup* group = Group(groupName);
    SoundVariation* variation = group ? group->Find(name) : nullptr;
    if (!variation) return false;
    // Voices first, then the backend's hold on the clip, then the variation itself; any other
    // order would leave something pointing at freed data.
    StopVoicesOf(*variation);
    backend->ForgetClip(variation->clip);
    group->Remove(*variation);
    return true;
}

bool AudioManager::HasGroup(std::string_view group) const { return Group(group) != nullptr; }

bool AudioManager::HasVariation(std::string_view groupName, std::string_view name) const {
    const SoundGroup* group = Group(groupName);
    return group && group->Find(name);
}

int AudioManager::VariationCount(std::string_view groupName) const {
    const SoundGroup* group = Group(groupName);
    return group ? static_cast<int>(group->Variations().size()) : 0;
}

const SoundGroup* AudioManager::FindGroup(std::string_view group) const { return Group(group); }

std::vector<std::string> AudioManager::GroupNames() const {
    std::vector<std::string> names;
    names.reserve(groups.size());
    for (const auto& [name, group] : groups) names.push_back(name);
    return names;
}

void AudioManager::SetGroupVolume(std::string_view groupName, float volume) {
    SoundGroup* group = Group(groupName);
    if (!group) {
        if (FirstWarning(groupName, {})) Log::Warning("audio: no sound group \"" + std::string(groupName) + "\"");
        return;
    }
    group->MutableSettings().volume = NonNegative(volume);
    ApplyGains(group);
}

float AudioManager::GroupVolume(std::string_view groupName) const {
    const SoundGroup* group = Group(groupName);
    return group ? group->Settings().volume : 0.0f;
}

int AudioManager::GroupVoiceLimit(std::string_view groupName) const {
    const SoundGroup* group = Group(groupName);
    return group ? group->Settings().voiceLimit : 0;
}

// ---- playing

PlaySoundResult AudioManager::PlaySound(std::string_view group, float volume, std::string_view variation) {
    // Flat sounds have no transform and so no anchor, which means StopAllSoundsOfTransform does
    // not find them.
    return Start(group, variation, volume, Placement::Flat, {}, nullptr, false);
}

PlaySoundResult AudioManager::PlaySound3DAtVector3(std::string_view group, Vector3 position, float volume,
                                                   std::string_view variation) {
    return Start(group, variation, volume, Placement::Point, position, nullptr, false);
}

// Takes the position once, so the sound stays put if the object moves. The object is still
// recorded as the anchor, so its sounds can be stopped together.
PlaySoundResult AudioManager::PlaySound3DAtTransform(std::string_view group, Transform& transform, float volume,
                                                     std::string_view variation) {
    return Start(group, variation, volume, Placement::AtTransform, transform.Position(), &transform, false);
}

// Differs from the AtTransform version in that Step updates the position each frame and cuts the
// sound off when the object goes away.
PlaySoundResult AudioManager::PlaySound3DFollowTransform(std::string_view group, Transform& transform, float volume,
                                                         std::string_view variation) {
    return Start(group, variation, volume, Placement::FollowTransform, transform.Position(), &transform, false);
}

// Asking again for a playlist that is still live returns the voice already playing instead of
// starting a second. An unknown group falls through to Start, which gives the warning.
PlaySoundResult AudioManager::PlayPlaylist(std::string_view groupName) {
    if (const SoundGroup* group = Group(groupName)) {
        SyncClock();
        for (uint32_t slot = 0; slot < voices.size(); ++slot) {
            const ActiveVoice& voice = voices[slot];
            if (voice.inUse && voice.group == group && voice.playlist && IsLive(voice)) {
                return {true, VoiceId{slot, voice.generation}};
            }
        }
    }
    return Start(groupName, {}, 1, Placement::Flat, {}, nullptr, true);
}

// An empty name means a random choice; a given name must match exactly or nothing plays. Null
// tells Start to give up.
const SoundVariation* AudioManager::PickVariation(const SoundGroup& group, std::string_view variationName) {
    const auto& variations = group.Variations();
    if (variationName.empty()) {
        if (variations.empty()) {
            if (FirstWarning(group.Name(), {})) Log::Warning("audio: sound group \"" + group.Name() + "\" has no variations");
            return nullptr;
        }
        // The index relies on Range leaving out its upper end: three variations give 0, 1 or 2.
        return variations[static_cast<size_t>(Random::Range(0, static_cast<int>(variations.size())))].get();
    }
    if (const SoundVariation* variation = group.Find(variationName)) return variation;
    if (FirstWarning(group.Name(), variationName)) {
        Log::Warning("audio: no variation \"" + std::string(variationName) + "\" in sound group \"" + group.Name() + "\"");
    }
    return nullptr;
}

// The shared path behind the play calls. An unknown group or variation, a full group that may not
// steal, or a lack of voices gives an empty result and leaves no slot claimed.
PlaySoundResult AudioManager::Start(std::string_view groupName, std::string_view variationName, float volume,
                                    Placement placement, Vector3 position, Transform* transform, bool asPlaylist) {
    SoundGroup* group = Group(groupName);
    if (!group) {
        if (FirstWarning(groupName, {})) Log::Warning("audio: no sound group \"" + std::string(groupName) + "\"");
        return {};
    }
    const SoundVariation* variation = PickVariation(*group, variationName);
    if (!variation) return {};

    SyncClock();
    // Must come before the limit check and the slot search, so that finished sounds give back
    // their slots and backend voices to this one.
    ReapFinished();
    // With a limit of 2 and two voices live, stealing releases the older and the new sound brings
    // the count back to 2. Without stealing, the new sound is dropped without a warning.
    if (LiveCount(*group) >= group->Settings().voiceLimit) {
        if (!group->Settings().stealOldest) return {};
        StopOldest(*group);
    }
    ActiveVoice* voice = FreeSlot();
    const bool follows = placement == Placement::FollowTransform;
    // With no free slot the backend is not asked, and -1 sends both kinds of shortage through the
    // same failure path.
    const int backendVoice =
        voice ? backend->CreateVoice(VoiceRequest{&variation->clip, group->Name(), variation->name, follows}) : -1;
    if (backendVoice < 0) {
        if (!warnedPoolFull) {
            warnedPoolFull = true;
            Log::Warning("audio: every voice is busy; sounds are dropped while it lasts");
        }
        return {};
    }

    // Filled in only once the backend has supplied a voice, so a failed start leaves the slot
    // free.
    voice->inUse = true;
    voice->group = group;
    voice->variation = variation;
    voice->backendVoice = backendVoice;
    voice->callVolume = NonNegative(volume);
    // A counter, not a time, so sounds started in the same frame still have an order for
    // StopOldest.
    voice->order = nextOrder++;
    voice->follows = follows;
    voice->playlist = asPlaylist || group->Settings().playlist;
    voice->anchor = transform ? Handle<GameObject>(&transform->Owner()) : Handle<GameObject>();

    if (placement == Placement::Flat || voice->playlist) {
        backend->SetVoice2D(backendVoice);
    } else {
        backend->SetVoicePosition(backendVoice, position);
    }
    float pitch = variation->settings.pitch;
    // Jitter is a fraction of the pitch: 0.1 on a pitch of 2 gives a value between 1.8 and 2.2.
    // Zero jitter draws no random number.
    if (const float jitter = group->Settings().pitchJitter; jitter > 0) pitch *= Random::Range(1 - jitter, 1 + jitter);
    backend->SetVoicePitch(backendVoice, pitch);
    backend->SetVoiceLoop(backendVoice, variation->settings.loop || voice->playlist);
    // Gain, like pitch, loop and position, is set before PlayVoice, so the first moment is not
    // heard with the backend's defaults.
    ApplyGain(*voice);
    backend->PlayVoice(backendVoice);
    // Taken before the listeners are told, because one of them could stop this voice and advance
    // its generation. The caller then gets an id that is already stale, not one naming a later
    // sound.
    const VoiceId started{static_cast<uint32_t>(voice - voices.data()), voice->generation};
    ReportStart(*group, *variation, placement != Placement::Flat && !voice->playlist, position);
    return {true, started};
}

void AudioManager::AddStartListener(SoundStartListener* added) {
    // Null and duplicates are ignored, so a listener hears of each start once.
    if (added && std::find(startListeners.begin(), startListeners.end(), added) == startListeners.end()) {
        startListeners.push_back(added);
    }
}

void AudioManager::RemoveStartListener(SoundStartListener* removed) {
    auto found = std::find(startListeners.begin(), startListeners.end(), removed);
    if (found == startListeners.end()) return;
    // Erasing during a report would shift later entries and make the loop skip one. A null keeps
    // the positions and is passed over.
    if (reportingStarts > 0) {
        *found = nullptr; // swept once the listeners have all been told
    } else {
        startListeners.erase(found);
    }
}

void AudioManager::ReportStart(const SoundGroup& group, const SoundVariation& variation, bool spatial, Vector3 position) {
    if (startListeners.empty()) return;
    const StartedSound sound{group.Name(), variation.name, spatial, spatial ? position : Vector3::Zero()};
    ++reportingStarts;
    // Goes by index because a listener may add another, and the growing vector would invalidate
    // iterators. The added one is told of this sound too, since the size is read each time round.
    for (size_t i = 0; i < startListeners.size(); ++i) {
        if (SoundStartListener* told = startListeners[i]) told->OnSoundStarted(sound);
    }
    // A listener that plays a sound re-enters this method, so the counter goes 1, 2, 1, 0 and only
    // the outermost report removes the nulls.
    if (--reportingStarts == 0) std::erase(startListeners, nullptr);
}

ActiveVoice* AudioManager::FreeSlot() {
    for (ActiveVoice& voice : voices) {
        if (!voice.inUse) return &voice;
    }
    return nullptr;
}

// ---- stopping

void AudioManager::Release(ActiveVoice& voice, bool cutOff) {
    // Reaped voices have already ended and skip this; callers that interrupt a sound pass true.
    if (cutOff) backend->StopVoice(voice.backendVoice);
    backend->DestroyVoice(voice.backendVoice);
    voice.inUse = false;
    voice.group = nullptr;
    voice.variation = nullptr;
    voice.anchor.Reset();
    voice.backendVoice = -1;
    // Advancing the generation makes ids handed out for this slot stale, so they cannot reach the
    // next sound in it. After 4294967295 it wraps to 0 and is moved on to 1.
    if (++voice.generation == 0) voice.generation = 1; // an id of 0 means "no voice"
}

int AudioManager::StopAllOfSound(std::string_view groupName) {
    const SoundGroup* group = Group(groupName);
    if (!group) return 0;
    SyncClock();
    int stopped = 0;
    for (ActiveVoice& voice : voices) {
        if (!voice.inUse || voice.group != group) continue;
        // Liveness is read before Release clears the slot. A voice that has ended but was not yet
        // reaped is freed here without being counted.
        stopped += IsLive(voice) ? 1 : 0;
        Release(voice, true);
    }
    return stopped;
}

int AudioManager::StopAllSoundsOfTransform(Transform& transform, std::string_view groupName) {
    const SoundGroup* group = groupName.empty() ? nullptr : Group(groupName);
    // Needed because a null group below means any group: without this return, a misspelt name
    // would stop all the object's sounds.
    if (!groupName.empty() && !group) return 0;
    SyncClock();
    const GameObject* owner = &transform.Owner();
    int stopped = 0;
    for (ActiveVoice& voice : voices) {
        if (!voice.inUse || voice.anchor.Get() != owner || (group && voice.group != group)) continue;
        stopped += IsLive(voice) ? 1 : 0;
        Release(voice, true);
    }
    return stopped;
}

// False can also mean that the sound had already ended by itself; its slot is freed in that case
// too.
bool AudioManager::StopVoice(VoiceId id) {
    ActiveVoice* voice = Resolve(id);
    if (!voice) return false;
    SyncClock();
    const bool live = IsLive(*voice);
    Release(*voice, true);
    return live;
}

int AudioManager::StopPlaylist() {
    SyncClock();
    int stopped = 0;
    for (ActiveVoice& voice : voices) {
        if (!voice.inUse || !voice.playlist) continue;
        stopped += IsLive(voice) ? 1 : 0;
        Release(voice, true);
    }
    return stopped;
}

int AudioManager::StopEverything() {
    SyncClock();
    int stopped = 0;
    for (ActiveVoice& voice : voices) {
        if (!voice.inUse) continue;
        stopped += IsLive(voice) ? 1 : 0;
        Release(voice, true);
    }
    return stopped;
}

// The smallest order is the earliest start: among 7, 9 and 12, the voice with 7 goes.
void AudioManager::StopOldest(const SoundGroup& group) {
    ActiveVoice* oldest = nullptr;
    for (ActiveVoice& voice : voices) {
        if (voice.inUse && voice.group == &group && (!oldest || voice.order < oldest->order)) oldest = &voice;
    }
    if (oldest) Release(*oldest, true);
}

// Voices are matched by the variation's address, so this has to run while the variation is still
// in its group.
void AudioManager::StopVoicesOf(const SoundVariation& variation) {
    SyncClock();
    for (ActiveVoice& voice : voices) {
        if (voice.inUse && voice.variation == &variation) Release(voice, true);
    }
}

// ---- what plays

void AudioManager::SyncClock() const { backend->SetClock(engine.Clock().time); }

// The answer is only as fresh as the backend's clock, so callers run SyncClock first. A free slot
// is ruled out before its voice number of -1 can reach the backend.
bool AudioManager::IsLive(const ActiveVoice& voice) const {
    return voice.inUse && backend->IsVoicePlaying(voice.backendVoice);
}

// An id is good only while its slot is in use and the generation matches. If slot 3 was handed out
// with generation 5 and has since been released, it holds 6 or later and the old id gives null.
ActiveVoice* AudioManager::Resolve(VoiceId id) const {
    if (!id.IsValid() || id.slot >= voices.size()) return nullptr;
    const ActiveVoice& voice = voices[id.slot];
    if (!voice.inUse || voice.generation != id.generation) return nullptr;
    return const_cast<ActiveVoice*>(&voice);
}

// Released slots have a null group and so never match.
int AudioManager::LiveCount(const SoundGroup& group) const {
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [&](const ActiveVoice& voice) {
        return voice.group == &group && IsLive(voice);
    }));
}

bool AudioManager::IsSoundGroupPlaying(std::string_view group) const { return ActiveVoiceCount(group) > 0; }

int AudioManager::ActiveVoiceCount(std::string_view groupName) const {
    const SoundGroup* group = Group(groupName);
    if (!group) return 0;
    SyncClock();
    return LiveCount(*group);
}

int AudioManager::ActiveVoiceCount() const {
    SyncClock();
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [&](const ActiveVoice& voice) { return IsLive(voice); }));
}

bool AudioManager::IsVoicePlaying(VoiceId id) const {
    const ActiveVoice* voice = Resolve(id);
    if (!voice) return false;
    SyncClock();
    return IsLive(*voice);
}

// The volume as heard, or 0 when muted or not playing. Master 0.5, group 0.8, variation 1 and call
// 0.5 give 0.2; a playlist volume of 0.5 halves that to 0.1.
float AudioManager::VoiceVolume(VoiceId id) const {
    const ActiveVoice* voice = Resolve(id);
    if (!voice || !IsVoicePlaying(id) || muted) return 0.0f;
    float gain = masterVolume * voice->group->Settings().volume * voice->variation->settings.volume * voice->callVolume;
    return voice->playlist ? gain * playlistVolume : gain;
}

// ---- volume

void AudioManager::ApplyGain(ActiveVoice& voice) {
    // The master volume is left out because the backend applies it to its whole output; including
    // it here would count it twice.
    float gain = voice.group->Settings().volume * voice.variation->settings.volume * voice.callVolume;
    if (voice.playlist) gain *= playlistVolume;
    backend->SetVoiceGain(voice.backendVoice, gain);
}

// A null group means every voice in use.
void AudioManager::ApplyGains(const SoundGroup* onlyGroup) {
    for (ActiveVoice& voice : voices) {
        if (voice.inUse && (!onlyGroup || voice.group == onlyGroup)) ApplyGain(voice);
    }
}

// The master volume and mute live in the backend's output gain, so muting touches no voice.
void AudioManager::ApplyMaster() { backend->SetMasterGain(muted ? 0.0f : masterVolume); }

void AudioManager::MuteEverything() {
    // The master volume is kept while muted, so unmuting restores it, along with any change made
    // in between.
    muted = true;
    ApplyMaster();
}

void AudioManager::UnmuteEverything() {
    muted = false;
    ApplyMaster();
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume = Mathf::Clamp01(volume);
    ApplyMaster();
}

void AudioManager::SetPlaylistMasterVolume(float volume) {
    playlistVolume = Mathf::Clamp01(volume);
    for (ActiveVoice& voice : voices) {
        if (voice.inUse && voice.playlist) ApplyGain(voice);
    }
}

// Gives true once per pair of names, so a sound requested each frame does not flood the log. An
// empty variation stands for trouble with the group itself, so those warnings share one entry per
// group name.
bool AudioManager::FirstWarning(std::string_view group, std::string_view variation) {
    const std::pair<std::string_view, std::string_view> key{group, variation};
    // Looked up by views, so strings are built only the first time.
    if (warned.find(key) != warned.end()) return false;
    warned.emplace(std::string(group), std::string(variation));
    return true;
}

// ---- the frame

void AudioManager::SetListenerTransform(Transform* transform) {
    // Holds the owning object through a handle instead of keeping the transform pointer. Once the
    // handle gives nothing, Step leaves the backend's listener where it last was.
    listener = transform ? Handle<GameObject>(&transform->Owner()) : Handle<GameObject>();
}

void AudioManager::ReapFinished() {
    for (ActiveVoice& voice : voices) {
        // The voice ended by itself, so it is released without a stop.
        if (voice.inUse && !IsLive(voice)) Release(voice, false);
    }
}

// The clock goes first because the reaping at the end depends on it. Followers move before that,
// and those whose object is gone are released on the way.
void AudioManager::Step(float) {
    SyncClock();
    if (GameObject* ears = listener.Get()) {
        const Transform& at = ears->transform();
        backend->SetListener(at.Position(), at.Forward(), at.Up());
    }
    for (ActiveVoice& voice : voices) {
        if (!voice.inUse || !voice.follows) continue;
        GameObject* followed = voice.anchor.Get();
        // Without this cut, a looping sound would play on at the last place of an object that no
        // longer exists.
        if (!followed || followed->IsDestroyed()) {
            Release(voice, true);
            continue;
        }
        backend->SetVoicePosition(voice.backendVoice, followed->transform().Position());
    }
    ReapFinished();
}

} // namespace ng
