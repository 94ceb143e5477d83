#pragma once
// Each monster sounds like itself: its data file's "sounds" section holds recipes for the
// sounds it plays, under the names the game plays them by (its voice group, its brain's
// attack...). At level start the chosen monster's recipes take the place of the built-in
// ones; a monster whose section is empty sounds as built in. A monster the set-up gives a
// call of its own (its `ENE2` clip) speaks with that call: it becomes the whole of its
// voice group, so none of another monster's lines stay mixed in. The audio manager
// outlives the level, so what one level put in place is undone before the next level
// puts its own.
//
// The section is a sound document as in content/sounds ("recipes", "groups"); each group
// in it replaces only the variations it names.

#include "game/core/Enums.h"
#include "game/monsters/SoundSource.h"

#include <vector>

namespace ng {

struct MonsterRecord;

class MonsterSoundSet {
public:
    // The sounds of the monsters `chosen` shows (two for the Double, none for the sandbox),
    // with `calls` the set-up's call clips.
    static void Install(Enemy chosen, const std::vector<SoundClip>& calls);
    // Puts back the built-in sounds, then puts the monsters' own in place (nullptr: none).
    static void Install(const MonsterRecord* first, const MonsterRecord* second, const std::vector<SoundClip>& calls);
};

} // namespace ng
