#include "game/frontend/CaptionSounds.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {

constexpr CaptionSound Table[] = {
    {"MonsterStep", "", "CaptionMonsterSteps", true},
    // The monster's voice is captioned by the line it says (MonsterSpeaks), not here,
    // so one voice makes one caption.
    {"Enemy", "", "CaptionMonsterScreams", true},
    {"door", "", "CaptionDoorCreaks", true},
    {"fx", "doorSlam", "CaptionDoorSlams", true},
    // Played when the monster is close: the player's own breath is the warning.
    {"breathe", "", "CaptionHeavyBreathing", false},
};

// A sound less than this far off across the floor is at the listener himself (his own
// breath, a step under his feet): no side.
constexpr float NearbyMetres = 0.75f;
// How far to one side a sound must be, as a share of its distance, to count as left or
// right (about 25 degrees off the line of sight).
constexpr float SideShare = 0.42f;

} // namespace

const CaptionSound* FindCaptionSound(std::string_view group, std::string_view variation) {
    for (const CaptionSound& entry : Table) {
        if (entry.group == group && (entry.variation.empty() || entry.variation == variation)) return &entry;
    }
    return nullptr;
}

std::vector<std::string_view> CaptionTerms() {
    std::vector<std::string_view> terms{MonsterSpeaksCaption, ChaseCaption};
    for (const CaptionSound& entry : Table) {
        if (std::find(terms.begin(), terms.end(), entry.term) == terms.end()) terms.push_back(entry.term);
    }
    return terms;
}

CaptionSide SideOf(Vector3 sound, const Transform& ears) {
    Vector3 offset = sound - ears.Position();
    offset.y = 0;
    const float distance = offset.Magnitude();
    if (distance < NearbyMetres) return CaptionSide::None;
    Vector3 right = ears.Right();
    right.y = 0;
    const float across = Vector3::Dot(offset, right.Normalized());
    if (std::fabs(across) < SideShare * distance) return CaptionSide::None;
    return across < 0 ? CaptionSide::Left : CaptionSide::Right;
}

} // namespace ng
