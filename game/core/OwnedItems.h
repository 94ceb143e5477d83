#pragma once
// What the player owns, as it is kept between launches, read in one place by the menu and
// by a run chosen on the command line: the six main items, each a session flag backed by
// an obscured integer (1 once owned), and the coin store's list of later items (`buy`),
// saved whole in "savedGame99.gd".

#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace ng::OwnedItems {

inline constexpr std::string_view ListFileName = "savedGame99.gd";
inline constexpr size_t ListSize = 38; // entries 0..37

struct MainItemFlag {
    std::optional<bool>* owned; // the session flag: empty until loaded
    std::string_view key;       // obscured key holding 1 once owned
};

inline constexpr std::array<MainItemFlag, 6> MainItemFlags{{
    {&GameSession::ownsCharlie, ObscuredKeys::EnemyCharlie},
    {&GameSession::ownsHospital, ObscuredKeys::HospitalLevel},
    {&GameSession::ownsDoubleTrouble, ObscuredKeys::ModeDoubleEnemy},
    {&GameSession::ownsEndless, ObscuredKeys::ModeEndless},
    {&GameSession::ownsTrickOrTreat, ObscuredKeys::ModeTrickOrTreat},
    {&GameSession::ownsGoodBoy, ObscuredKeys::Dog},
}};

// Loads each main item's session flag that is not known yet; known ones stay as they are.
void LoadFlags();

// The saved list, at least ListSize long: entries an older build did not sell read as not
// owned, entries past the last known one are kept. Nothing when there is no list yet or
// it was damaged (SaveFile has put it aside and logged it).
std::optional<std::vector<bool>> ReadList();

} // namespace ng::OwnedItems
