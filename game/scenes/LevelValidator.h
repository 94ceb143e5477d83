#pragma once
// Checks that a level gives the game what its rules need: every spot reachable on the
// navigation mesh from the player's start, enough bag, eye and potion spots, portals, and
// stairwells open where the stairs need them.

#include "game/scenes/LevelGeometry.h"

#include <string>
#include <vector>

namespace ng {

class NavMesh;

struct LevelReport {
    std::vector<std::string> problems;
    int bagSpots[3] = {0, 0, 0}; // by floor as the floor test counts them
    int eyeSpots[3] = {0, 0, 0};
    int potionSpots = 0;
    int portals = 0;
    int checkedSpots = 0;
    bool Valid() const { return problems.empty(); }
};

class LevelValidator {
public:
    // `navMesh` must have been built from this level.
    static LevelReport Check(const LevelFile& level, const LevelGeometry& geometry, const NavMesh& navMesh);

    static constexpr int MinimumEyesPerFloor = 4;
    static constexpr int MinimumPotions = 20;
    static constexpr int MinimumPortals = 2;
};

} // namespace ng
