#pragma once
// The level's sound sources for the monster and for the player's voice, with every clip
// set the monster and character set-up chooses from, wired to it before it wakes:
//   "MonsterSounds" (MonsterNoises): 3 step sources ("EnemySound0".."EnemySound2", at the
//     feet) and 15 call sources ("EnemyCall0".."EnemyCall14": 0-4 about the head, 5 above
//     it, 6-14 in a ring on the floor, where the rats run), which take the set-up's call
//     clips but play nothing: a monster's call is its voice (MonsterSoundSet), and the
//     voice is EnemySounds' alone to play, so it never calls and speaks at once;
//   "PlayerVoice" (PlayerVoice): the 8 voice sources, heard in the head, holding the
//     female voice until the set-up changes it.

#include "engine/core/Scene.h"
#include "game/monsters/SoundSource.h"

#include <string_view>
#include <vector>

namespace ng {
class EnemyManager;
}

namespace ng::Prefabs {

// The clips of the set-up's lists, by the names of content/sounds/monster_noises.json and
// content/sounds/voices.json.
std::vector<SoundClip> MonsterStepClips(); // ENE
std::vector<SoundClip> MonsterCallClips(); // ENE2
// One of "female", "male", "soldier", "knight", "warrior", "witchcraft", "cat": scream
// twice, pant twice, gasp twice, sigh twice.
std::vector<SoundClip> VoiceClips(std::string_view set);

void AddMonsterSounds(Scene& scene, EnemyManager& manager);

// The voice of one monster (EnemySounds, playing from its eyes); Daruro's body, which the
// custom monster wears, also gets the recorded voice's EnemyCustomSounds, switched off.
void AddEnemySounds(GameObject& monster);

} // namespace ng::Prefabs
