#pragma once
// The game's sound service: named groups of interchangeable sounds, played 2D, at a point,
// at a transform or following one, over a fixed pool of voices. It survives scene loads
// and is stepped in the render phase, after everything has moved for the frame: followed
// sounds and the listener take their new positions and finished sounds free their voices.
//
// Game code reaches it as AudioManager::Current(). It must go before its engine does.
//
// Unknown groups and variations log one warning per name and play nothing. A group's voice
// limit refuses new sounds while full (or cuts its oldest, see SoundGroupSettings). Muting
// keeps sounds running, silently: a sound played while muted starts at volume 0 and is
// heard from where it has got to once unmuted, so game logic that waits for a sound to end
// (or counts voices) behaves the same while the game is paused.

#include "engine/audio/ActiveVoice.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlaySoundResult.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundStartListener.h"
#include "engine/core/Engine.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ng {

class AudioManager final : public FrameSystem {
public:
    AudioManager(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The manager of this process (the last one constructed and still alive).
    static AudioManager& Current();
    static AudioManager* TryCurrent();

    AudioBackend& Backend() { return *backend; }

    // Groups and variations. Creating a group that exists updates its settings and keeps its
    // variations. Adding a variation under a name the group has replaces it (stopping what
    // plays it), which is how a recorded voice takes the place of a built-in one.
    bool CreateGroup(std::string_view name, SoundGroupSettings settings = {});
    bool AddVariation(std::string_view group, std::string_view variation, AudioClip clip,
                      VariationSettings settings = {});
    bool RemoveVariation(std::string_view group, std::string_view variation);
    bool HasGroup(std::string_view group) const;
    bool HasVariation(std::string_view group, std::string_view variation) const;
    int VariationCount(std::string_view group) const;
    const SoundGroup* FindGroup(std::string_view group) const;
    std::vector<std::string> GroupNames() const;
    void SetGroupVolume(std::string_view group, float volume);
    float GroupVolume(std::string_view group) const;
    int GroupVoiceLimit(std::string_view group) const;

    // Playing. An empty variation picks one of the group's at random (from Random, so a
    // seeded run repeats its choices). Volumes multiply: master x group x variation x call
    // (x playlist volume for music).
    PlaySoundResult PlaySound(std::string_view group, float volume = 1, std::string_view variation = {});
    PlaySoundResult PlaySound3DAtVector3(std::string_view group, Vector3 position, float volume = 1,
                                         std::string_view variation = {});
    // At where the transform is now; the sound stays there if the object moves on.
    PlaySoundResult PlaySound3DAtTransform(std::string_view group, Transform& transform, float volume = 1,
                                           std::string_view variation = {});
    // Moves with the transform every frame and stops when its object is destroyed.
    PlaySoundResult PlaySound3DFollowTransform(std::string_view group, Transform& transform, float volume = 1,
                                               std::string_view variation = {});
    // Starts the group as looping music (2D, scaled by the playlist volume), unless music of
    // that group already plays, in which case that is returned.
    PlaySoundResult PlayPlaylist(std::string_view group);
    int StopPlaylist();

    // Stopping. Each returns how many sounds it cut off.
    int StopAllOfSound(std::string_view group);
    // Sounds played at or following the transform; only those of one group when it is named.
    int StopAllSoundsOfTransform(Transform& transform, std::string_view group = {});
    bool StopVoice(VoiceId voice);
    int StopEverything();

    // What plays now (in game time with a recording backend, real time with a device).
    bool IsSoundGroupPlaying(std::string_view group) const;
    int ActiveVoiceCount(std::string_view group) const;
    int ActiveVoiceCount() const;
    bool IsVoicePlaying(VoiceId voice) const;
    // The gain the voice is heard at, master and mute included; 0 for a voice not playing.
    float VoiceVolume(VoiceId voice) const;

    void MuteEverything();
    void UnmuteEverything();
    bool IsMuted() const { return muted; }
    void SetMasterVolume(float volume);
    float MasterVolumeLevel() const { return masterVolume; }
    void SetPlaylistMasterVolume(float volume);
    float PlaylistMasterVolume() const { return playlistVolume; }

    // The ears: usually the camera. Without one (or once its object is gone) the listener
    // stays where it last was, at the origin facing +Z to begin with.
    void SetListenerTransform(Transform* transform);
    const GameObject* ListenerObject() const { return listener.Get(); }

    // Listeners told of each sound as it starts (not owned; remove before destroying one).
    void AddStartListener(SoundStartListener* told);
    void RemoveStartListener(SoundStartListener* told);

    void Step(float deltaTime) override;

private:
    enum class Placement { Flat, Point, AtTransform, FollowTransform };

    PlaySoundResult Start(std::string_view groupName, std::string_view variationName, float volume,
                          Placement placement, Vector3 position, Transform* transform, bool asPlaylist);
    const SoundVariation* PickVariation(const SoundGroup& group, std::string_view variationName);
    ActiveVoice* FreeSlot();
    ActiveVoice* Resolve(VoiceId voice) const;
    bool IsLive(const ActiveVoice& voice) const;
    int LiveCount(const SoundGroup& group) const;
    void StopOldest(const SoundGroup& group);
    void Release(ActiveVoice& voice, bool cutOff);
    void ReapFinished();
    void SyncClock() const;
    void ApplyGain(ActiveVoice& voice);
    void ApplyGains(const SoundGroup* onlyGroup);
    void ApplyMaster();
    void StopVoicesOf(const SoundVariation& variation);
    // True the first time a missing name comes up, so each is reported once.
    bool FirstWarning(std::string_view group, std::string_view variation);
    SoundGroup* Group(std::string_view name) const;
    void ReportStart(const SoundGroup& group, const SoundVariation& variation, bool spatial, Vector3 position);

    struct NameLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, std::string_view>(a.first, a.second) <
                   std::pair<std::string_view, std::string_view>(b.first, b.second);
        }
    };

    Engine& engine;
    std::unique_ptr<AudioBackend> backend;
    std::map<std::string, std::unique_ptr<SoundGroup>, std::less<>> groups;
    std::vector<ActiveVoice> voices;
    std::set<std::pair<std::string, std::string>, NameLess> warned;
    Handle<GameObject> listener;
    std::vector<SoundStartListener*> startListeners; // a removed one is nulled while they are told
    int reportingStarts = 0;
    uint64_t nextOrder = 1;
    float masterVolume = 1;
    float playlistVolume = 1;
    bool muted = false;
    bool warnedPoolFull = false;
    AudioManager* previous = nullptr;
};

} // namespace ng
