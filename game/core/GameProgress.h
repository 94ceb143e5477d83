#pragma once
// What the player owns across runs: the unlocked content and the coin balance.

#include <cstdint>

namespace ng {

struct GameProgress {
    bool hospital = false;
    bool charlie = false;
    bool trickOrTreat = false;
    bool endless = false;
    bool dog = false;
    bool doubleTrouble = false;
    int32_t coins = 0;

    bool operator==(const GameProgress&) const = default;
};

} // namespace ng
