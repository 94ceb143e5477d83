/*
 * Holds two body recipes as constant tables and hands them out by reference. Each row names a
 * part, its mesh and its parent, then gives joint position, size, turn and paint, with swing and
 * phase for the limbs. Positions count from the parent's joint, or from the body where the parent
 * is empty.
 */
#include "game/prefabs/BodyRecipes.h"

namespace ng::Prefabs {

namespace {

using enum BodySwing;

// A standing figure: legs hang from the hips, arms from the shoulders, each arm swinging
// against the leg on its side.
constexpr BodyPart standingLegs[] = {
    {"LegLeft", "limb", "", {-0.12f, 0.95f, 0}, {0.16f, 0.92f, 0.16f}, {}, Skin(0.7f), Leg, 1},
    {"LegRight", "limb", "", {0.12f, 0.95f, 0}, {0.16f, 0.92f, 0.16f}, {}, Skin(0.7f), Leg, -1},
};
constexpr BodyPart standingTrunk[] = {
    {"Torso", "sphere", "", {0, 1.22f, 0}, {0.46f, 0.76f, 0.3f}, {}, Skin()},
    {"Shoulders", "sphere", "", {0, 1.48f, 0}, {0.6f, 0.16f, 0.26f}, {}, Skin()},
    {"Head", "sphere", "", {0, 1.68f, 0}, {0.27f, 0.3f, 0.27f}, {}, Skin(1.1f)},
};
// Left and right mirror each other: sideways offset, tilt and phase change sign together, so a
// change to one arm needs its counterpart in the other.
constexpr BodyPart standingArms[] = {
    {"ArmLeft", "limb", "", {-0.29f, 1.5f, 0}, {0.12f, 0.72f, 0.12f}, {0, 0, -6}, Skin(0.85f), Arm, -1},
    {"ArmRight", "limb", "", {0.29f, 1.5f, 0}, {0.12f, 0.72f, 0.12f}, {0, 0, 6}, Skin(0.85f), Arm, 1},
};

// The player from the neck down: clothes over the owner's skin, hands bare.
constexpr BodyPart player[] = {
    {"LegLeft", "limb", "", {-0.11f, 0.9f, 0}, {0.15f, 0.88f, 0.15f}, {}, Own(0.2f, 0.22f, 0.3f), Leg, 1},
    {"LegRight", "limb", "", {0.11f, 0.9f, 0}, {0.15f, 0.88f, 0.15f}, {}, Own(0.2f, 0.22f, 0.3f), Leg, -1},
    {"Torso", "sphere", "", {0, 1.18f, 0}, {0.42f, 0.64f, 0.26f}, {}, Own(0.3f, 0.36f, 0.45f)},
    {"Shoulders", "sphere", "", {0, 1.4f, 0}, {0.54f, 0.15f, 0.24f}, {}, Own(0.3f, 0.36f, 0.45f)},
    {"ArmLeft", "limb", "", {-0.26f, 1.42f, 0}, {0.11f, 0.64f, 0.11f}, {0, 0, -6}, Own(0.3f, 0.36f, 0.45f), Arm, -1},
    {"ArmRight", "limb", "", {0.26f, 1.42f, 0}, {0.11f, 0.64f, 0.11f}, {0, 0, 6}, Own(0.3f, 0.36f, 0.45f), Arm, 1},
    {"HandLeft", "sphere", "ArmLeft", {0, -0.66f, 0}, {0.09f, 0.11f, 0.07f}, {}, Skin()},
    {"HandRight", "sphere", "ArmRight", {0, -0.66f, 0}, {0.09f, 0.11f, 0.07f}, {}, Skin()},
};

// No row in these groups names a parent, so their order does not affect how the joints are
// attached.
constexpr BodyRecipe standingFigure{{standingLegs, standingTrunk, standingArms}};
// Within this group each arm must stay ahead of its hand. Listed first, a hand would hang from the
// body at height -0.66 instead of from the arm's joint, where 1.42 less 0.66 puts it near 0.76.
constexpr BodyRecipe playerBody{{player}, 1.3f};

} // namespace

const BodyRecipe& PlainFigureRecipe() { return standingFigure; }

const BodyRecipe& PlayerBodyRecipe() { return playerBody; }

} // namespace ng::Prefabs
