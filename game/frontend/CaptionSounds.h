#pragma once
// Which sounds get a caption, and the side a sound comes from as the player hears it.
// Only sounds that tell the player something are here: where the monster is and what it
// does, and the doors; the player's own steps and furniture are his own doing.

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace ng {

class Transform;

enum class CaptionSide { None, Left, Right };

struct CaptionSound {
    std::string_view group;
    std::string_view variation; // empty: every variation of the group
    std::string_view term;      // what the caption says
    bool sided = false;         // says which side it comes from, when it is clearly to one side
};

// The captions of what the monster does that is not a sound of its own.
inline constexpr std::string_view MonsterSpeaksCaption = "CaptionMonsterSpeaks";
inline constexpr std::string_view ChaseCaption = "CaptionChase";

// The caption for a sound as it starts; nullptr for a sound without one.
const CaptionSound* FindCaptionSound(std::string_view group, std::string_view variation);

// Every term a caption can say, each once (the term check walks them).
std::vector<std::string_view> CaptionTerms();

// Left or right of where the ears look; None when the sound is about ahead, behind or at
// the listener himself.
CaptionSide SideOf(Vector3 sound, const Transform& ears);

} // namespace ng
