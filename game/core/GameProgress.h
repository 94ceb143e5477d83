#pragma once
// What the player owns across runs: the unlocked content and the coin balance. It is the
// content of the cloud snapshot, whose format keeps the members in this order.

#include <cstdint>

namespace ng {

struct GameProgress {
    // The owned flags of the session (one not read yet counts as not owned) and the
    // stored coin balance.
    static GameProgress Capture();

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
