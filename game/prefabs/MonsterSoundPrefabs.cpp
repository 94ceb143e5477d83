/*
 * Creates the sound sources for monsters and the player's voice and fills the EnemyManager's clip
 * lists. Clips are named by group and name, and the lists are positional, so the order of the name
 * tables matters. AddMonsterSounds serves the whole level and AddEnemySounds one monster body;
 * both must run before the manager is activated.
 */
#include "game/prefabs/MonsterSoundPrefabs.h"

#include "engine/core/GameObject.h"
#include "game/monsters/EnemyCustomSounds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemySounds.h"
#include "game/monsters/MonsterNoises.h"
#include "game/monsters/PlayerVoice.h"

#include <cmath>
#include <numbers>
#include <string>

namespace ng::Prefabs {

namespace {

constexpr std::string_view StepGroup = "MonsterStep";
constexpr std::string_view CallGroup = "MonsterCall";
constexpr std::string_view VoiceGroup = "PlayerVoice";

// In the order of the set-up's table: ENE[0] is Daruro's, ENE[12] the demon's.
constexpr std::string_view StepNames[] = {"daruro", "charlie", "dog",      "eye",     "freak", "ghost", "rat",
                                          "scarecrow", "skeleton", "scorpion", "sorcerer", "witch", "demon"};
// Lacks the first three step names, so the same monster sits three places lower here: "eye" is 3
// in StepNames and 0 here, "demon" 12 and 9.
constexpr std::string_view CallNames[] = {"eye",      "freak",    "ghost",    "rat",   "scarecrow",
                                          "skeleton", "scorpion", "sorcerer", "witch", "demon"};
// Every voice set follows this order, so an index means the same moment in each: entry 4 is
// "femaleGasp1" in one set and "catGasp1" in another.
constexpr std::string_view VoiceMoments[] = {"Scream1", "Scream2", "Pant1", "Pant2", "Gasp1", "Gasp2", "Sigh1", "Sigh2"};

constexpr size_t StepSources = 3;
// Five about the head, one above it and nine on the floor. CallPlace derives the size of the last
// ring from this total.
constexpr size_t CallSources = 15;
constexpr float FeetHeight = 0.1f, HeadHeight = 1.6f;

template <size_t N>
std::vector<SoundClip> Clips(std::string_view group, const std::string_view (&names)[N]) {
    std::vector<SoundClip> clips;
    for (std::string_view name : names) clips.push_back({std::string(group), std::string(name)});
    return clips;
}

// Where call source `index` sits on the monster: about the head for a walker's five, above
// it for a floating one's single one, in a ring on the floor for the rats' nine.
Vector3 CallPlace(size_t index) {
    const auto around = [](size_t at, size_t of, float radius, float height) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(at) / static_cast<float>(of);
        return Vector3{radius * std::cos(angle), height, radius * std::sin(angle)};
    };
    // Index 0 sits at (0.25, 1.6, 0), and the next four follow at steps of 72 degrees.
    if (index < 5) return around(index, 5, 0.25f, HeadHeight);
    if (index == 5) return {0, HeadHeight + 0.3f, 0};
    // Index 6 starts the floor ring at angle 0, and the nine places are 40 degrees apart: index 7
    // is at about (0.61, 0.1, 0.51).
    return around(index - 6, CallSources - 6, 0.8f, FeetHeight);
}

SoundSource* Source(Scene& scene, GameObject* parent, std::string name, Vector3 local) {
    GameObject* object = scene.CreateGameObject(std::move(name), parent);
    object->transform().localPosition = local;
    return object->AddComponent<SoundSource>();
}

} // namespace

std::vector<SoundClip> MonsterStepClips() { return Clips(StepGroup, StepNames); }

std::vector<SoundClip> MonsterCallClips() { return Clips(CallGroup, CallNames); }

std::vector<SoundClip> VoiceClips(std::string_view set) {
    std::vector<SoundClip> clips;
    for (std::string_view moment : VoiceMoments) clips.push_back({std::string(VoiceGroup), std::string(set) + std::string(moment)});
    return clips;
}

void AddEnemySounds(GameObject& monster) {
    auto* sounds = monster.AddComponent<EnemySounds>();
    // The voice comes from the eye point, so the body must already have its "RaycastOrigin" child;
    // without it enemyT is not set here.
    for (GameObject* child : monster.Children()) {
        if (child->name() == "RaycastOrigin") sounds->enemyT = &child->transform();
    }
    // Matched by the exact object name, so renaming that monster in its data would lose the
    // component.
    if (monster.name() == "Enemy_Daruro") {
        sounds->enemyCustomSounds = monster.AddComponent<EnemyCustomSounds>();
        sounds->enemyCustomSounds->SetEnabled(false);
    }
}

void AddMonsterSounds(Scene& scene, EnemyManager& manager) {
    GameObject* holder = scene.CreateGameObject("MonsterSounds");
    auto* noises = holder->AddComponent<MonsterNoises>();
    for (size_t i = 0; i < StepSources; ++i) {
        SoundSource* step = Source(scene, holder, "EnemySound" + std::to_string(i), {0, FeetHeight, 0});
        // Step sources go both to the manager and to MonsterNoises; the call sources below go to
        // the manager alone.
        manager.enemysound.push_back(&step->gameObject());
        noises->steps.push_back(step);
    }
    for (size_t i = 0; i < CallSources; ++i) {
        SoundSource* call = Source(scene, holder, "EnemyCall" + std::to_string(i), CallPlace(i));
        manager.enemysound2.push_back(&call->gameObject());
    }
    manager.ENE = MonsterStepClips();
    manager.ENE2 = MonsterCallClips();

    GameObject* voiceObject = scene.CreateGameObject("PlayerVoice");
    auto* voice = voiceObject->AddComponent<PlayerVoice>();
    const std::vector<SoundClip> own = VoiceClips("female");
    for (const SoundClip& clip : own) {
        auto* source = voiceObject->AddComponent<SoundSource>();
        // Not spatial: the player's own voice does not come from a point in the level.
        source->spatial = false;
        source->clip = clip;
        // Both lists get the sources in VoiceMoments order, so source i corresponds to clip i of
        // each voice set below.
        manager.sours.push_back(source);
        voice->sours.push_back(source);
    }
    manager.aud = VoiceClips("male");
    manager.soldier = VoiceClips("soldier");
    manager.knight = VoiceClips("knight");
    manager.woriar = VoiceClips("warrior");
    manager.craft = VoiceClips("witchcraft");
    manager.cat = VoiceClips("cat");
}

} // namespace ng::Prefabs
