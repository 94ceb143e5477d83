#include "game/prefabs/BodyRecipes.h"

#include "engine/core/Log.h"

#include <string>

namespace ng::Prefabs {

namespace {

using enum BodySwing;

// Heads stay behind the monster's own camera (1.7 m up, 0.2 m forward), so looking
// through its eyes never looks out through the inside of its skull.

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
constexpr BodyPart standingArms[] = {
    {"ArmLeft", "limb", "", {-0.29f, 1.5f, 0}, {0.12f, 0.72f, 0.12f}, {0, 0, -6}, Skin(0.85f), Arm, -1},
    {"ArmRight", "limb", "", {0.29f, 1.5f, 0}, {0.12f, 0.72f, 0.12f}, {0, 0, 6}, Skin(0.85f), Arm, 1},
};

constexpr BodyPart redEyes[] = {
    {"EyeLeft", "sphere", "Head", {-0.06f, 0.02f, 0.11f}, {0.06f, 0.045f, 0.04f}, {}, Own(1, 0.1f, 0.05f)},
    {"EyeRight", "sphere", "Head", {0.06f, 0.02f, 0.11f}, {0.06f, 0.045f, 0.04f}, {}, Own(1, 0.1f, 0.05f)},
};
constexpr BodyPart gapingMouth[] = {
    {"Mouth", "sphere", "Head", {0, -0.08f, 0.11f}, {0.1f, 0.07f, 0.04f}, {}, Own(0.08f, 0.02f, 0.02f)},
};

// Charlie: a grinning doll in a top hat and a bow tie.
constexpr BodyPart dollFace[] = {
    {"EyeLeft", "sphere", "Head", {-0.06f, 0.03f, 0.11f}, {0.07f, 0.07f, 0.04f}, {}, Own(0.95f, 0.95f, 0.95f)},
    {"EyeRight", "sphere", "Head", {0.06f, 0.03f, 0.11f}, {0.07f, 0.07f, 0.04f}, {}, Own(0.95f, 0.95f, 0.95f)},
    {"PupilLeft", "sphere", "EyeLeft", {0, 0, 0.018f}, {0.03f, 0.03f, 0.01f}, {}, Own(0.02f, 0.02f, 0.02f)},
    {"PupilRight", "sphere", "EyeRight", {0, 0, 0.018f}, {0.03f, 0.03f, 0.01f}, {}, Own(0.02f, 0.02f, 0.02f)},
    {"Grin", "box", "Head", {0, -0.07f, 0.115f}, {0.14f, 0.025f, 0.03f}, {}, Own(0.55f, 0.05f, 0.05f)},
    {"HatBrim", "cylinder", "Head", {0, 0.13f, 0}, {0.36f, 0.02f, 0.36f}, {}, Own(0.05f, 0.05f, 0.05f)},
    {"HatCrown", "cylinder", "HatBrim", {0, 0.11f, 0}, {0.22f, 0.22f, 0.22f}, {}, Own(0.05f, 0.05f, 0.05f)},
    {"BowLeft", "cone", "Torso", {0, 0.3f, 0.13f}, {0.06f, 0.09f, 0.04f}, {0, 0, 90}, Own(0.7f, 0.05f, 0.05f)},
    {"BowRight", "cone", "Torso", {0, 0.3f, 0.13f}, {0.06f, 0.09f, 0.04f}, {0, 0, -90}, Own(0.7f, 0.05f, 0.05f)},
};

// The dog: four legs trotting in diagonal pairs, a head held forward, a wagging tail.
constexpr BodyPart hound[] = {
    {"Torso", "sphere", "", {0, 0.8f, -0.05f}, {0.42f, 0.42f, 1.0f}, {}, Skin()},
    {"Chest", "sphere", "", {0, 0.86f, 0.28f}, {0.44f, 0.5f, 0.5f}, {}, Skin()},
    {"Head", "sphere", "", {0, 1.14f, 0.58f}, {0.3f, 0.3f, 0.34f}, {}, Skin(1.1f)},
    {"Snout", "box", "Head", {0, -0.05f, 0.2f}, {0.15f, 0.13f, 0.2f}, {}, Skin(0.8f)},
    {"Nose", "sphere", "Snout", {0, 0.03f, 0.1f}, {0.06f, 0.05f, 0.04f}, {}, Own(0.03f, 0.03f, 0.03f)},
    {"EarLeft", "cone", "Head", {-0.1f, 0.11f, -0.03f}, {0.09f, 0.16f, 0.05f}, {0, 0, 15}, Skin(0.6f)},
    {"EarRight", "cone", "Head", {0.1f, 0.11f, -0.03f}, {0.09f, 0.16f, 0.05f}, {0, 0, -15}, Skin(0.6f)},
    {"EyeLeft", "sphere", "Head", {-0.07f, 0.04f, 0.14f}, {0.045f, 0.04f, 0.03f}, {}, Own(0.95f, 0.8f, 0.1f)},
    {"EyeRight", "sphere", "Head", {0.07f, 0.04f, 0.14f}, {0.045f, 0.04f, 0.03f}, {}, Own(0.95f, 0.8f, 0.1f)},
    {"LegFrontLeft", "limb", "", {-0.14f, 0.68f, 0.34f}, {0.12f, 0.68f, 0.12f}, {}, Skin(0.75f), Leg, 1},
    {"LegFrontRight", "limb", "", {0.14f, 0.68f, 0.34f}, {0.12f, 0.68f, 0.12f}, {}, Skin(0.75f), Leg, -1},
    {"LegBackLeft", "limb", "", {-0.14f, 0.68f, -0.38f}, {0.13f, 0.68f, 0.13f}, {}, Skin(0.75f), Leg, -1},
    {"LegBackRight", "limb", "", {0.14f, 0.68f, -0.38f}, {0.13f, 0.68f, 0.13f}, {}, Skin(0.75f), Leg, 1},
    {"Tail", "limb", "", {0, 0.92f, -0.52f}, {0.07f, 0.45f, 0.07f}, {125, 0, 0}, Skin(0.9f), Tail, 1},
};

// The skeleton: pale bones, thin as sticks, with a rib cage and dark sockets.
constexpr BodyPart bones[] = {
    {"LegLeft", "limb", "", {-0.1f, 0.95f, 0}, {0.07f, 0.93f, 0.07f}, {}, Skin(0.95f), Leg, 1},
    {"LegRight", "limb", "", {0.1f, 0.95f, 0}, {0.07f, 0.93f, 0.07f}, {}, Skin(0.95f), Leg, -1},
    {"Pelvis", "box", "", {0, 0.97f, 0}, {0.26f, 0.1f, 0.12f}, {}, Skin(0.9f)},
    {"Spine", "cylinder", "", {0, 1.17f, -0.04f}, {0.05f, 0.4f, 0.05f}, {}, Skin(0.9f)},
    {"Ribs", "cylinder", "", {0, 1.37f, 0}, {0.34f, 0.32f, 0.2f}, {}, Skin()},
    {"Head", "sphere", "", {0, 1.68f, 0}, {0.24f, 0.27f, 0.25f}, {}, Skin(1.05f)},
    {"Jaw", "box", "Head", {0, -0.12f, 0.04f}, {0.14f, 0.06f, 0.12f}, {}, Skin(0.9f)},
    {"SocketLeft", "sphere", "Head", {-0.055f, 0.02f, 0.1f}, {0.07f, 0.07f, 0.04f}, {}, Own(0.04f, 0.04f, 0.04f)},
    {"SocketRight", "sphere", "Head", {0.055f, 0.02f, 0.1f}, {0.07f, 0.07f, 0.04f}, {}, Own(0.04f, 0.04f, 0.04f)},
    {"ArmLeft", "limb", "", {-0.22f, 1.52f, 0}, {0.06f, 0.72f, 0.06f}, {0, 0, -6}, Skin(0.95f), Arm, -1},
    {"ArmRight", "limb", "", {0.22f, 1.52f, 0}, {0.06f, 0.72f, 0.06f}, {0, 0, 6}, Skin(0.95f), Arm, 1},
};

// A long robe to the floor hides the legs; the walk shows in the arms and the sway.
constexpr BodyPart darkRobe[] = {
    {"Robe", "frustum", "", {0, 0, 0}, {0.62f, 1.5f, 0.5f}, {}, Own(0.1f, 0.07f, 0.12f)},
};
constexpr BodyPart witchHead[] = {
    {"Nose", "cone", "Head", {0, -0.02f, 0.12f}, {0.05f, 0.12f, 0.05f}, {80, 0, 0}, Skin(0.9f)},
    {"Hat", "hat", "Head", {0, 0.1f, 0}, {0.55f, 0.5f, 0.55f}, {-8, 0, 0}, Own(0.06f, 0.05f, 0.08f)},
    {"HairLeft", "limb", "Head", {-0.12f, 0.05f, -0.04f}, {0.06f, 0.35f, 0.1f}, {}, Own(0.55f, 0.55f, 0.55f)},
    {"HairRight", "limb", "Head", {0.12f, 0.05f, -0.04f}, {0.06f, 0.35f, 0.1f}, {}, Own(0.55f, 0.55f, 0.55f)},
};

// The sorcerer: a robe of his colour, a tall pointed hat, a white beard and a staff.
constexpr BodyPart sorcererRobe[] = {
    {"Robe", "frustum", "", {0, 0, 0}, {0.64f, 1.5f, 0.52f}, {}, Skin()},
    {"ArmLeft", "limb", "", {-0.27f, 1.5f, 0}, {0.14f, 0.72f, 0.14f}, {0, 0, -6}, Skin(0.8f), Arm, -1},
    {"ArmRight", "limb", "", {0.27f, 1.5f, 0}, {0.14f, 0.72f, 0.14f}, {0, 0, 6}, Skin(0.8f), Arm, 1},
    {"Staff", "cylinder", "ArmRight", {0, -0.66f, 0.06f}, {0.05f, 1.6f, 0.05f}, {}, Own(0.35f, 0.22f, 0.1f)},
    {"Orb", "sphere", "Staff", {0, 0.82f, 0}, {0.13f, 0.13f, 0.13f}, {}, Own(0.5f, 0.9f, 1)},
    {"Head", "sphere", "", {0, 1.68f, 0}, {0.26f, 0.29f, 0.26f}, {}, Own(0.85f, 0.7f, 0.6f)},
    {"Beard", "cone", "Head", {0, -0.06f, 0.08f}, {0.2f, 0.32f, 0.1f}, {180, 0, 0}, Own(0.92f, 0.92f, 0.92f)},
    {"Hat", "cone", "Head", {0, 0.08f, 0}, {0.32f, 0.5f, 0.32f}, {-10, 0, 0}, Skin(1.3f)},
};

// The ghost: a pale sheet floating over the floor, arms reaching ahead, hollow eyes.
constexpr BodyPart sheet[] = {
    {"Sheet", "frustum", "", {0, 0.25f, 0}, {0.8f, 1.3f, 0.65f}, {}, Skin(0.95f)},
    {"Head", "sphere", "", {0, 1.62f, -0.02f}, {0.34f, 0.36f, 0.32f}, {}, Skin()},
    {"HoleLeft", "sphere", "Head", {-0.07f, 0.02f, 0.13f}, {0.08f, 0.11f, 0.04f}, {}, Own(0.03f, 0.03f, 0.05f)},
    {"HoleRight", "sphere", "Head", {0.07f, 0.02f, 0.13f}, {0.08f, 0.11f, 0.04f}, {}, Own(0.03f, 0.03f, 0.05f)},
    {"Wail", "sphere", "Head", {0, -0.1f, 0.13f}, {0.07f, 0.09f, 0.04f}, {}, Own(0.03f, 0.03f, 0.05f)},
    {"ArmLeft", "limb", "", {-0.26f, 1.35f, 0.05f}, {0.13f, 0.6f, 0.13f}, {-70, 0, 0}, Skin(0.9f), Arm, -1},
    {"ArmRight", "limb", "", {0.26f, 1.35f, 0.05f}, {0.13f, 0.6f, 0.13f}, {-70, 0, 0}, Skin(0.9f), Arm, 1},
};

// The scarecrow: a straw sack head under a floppy hat, patched clothes, arms out wide
// with straw sticking from the sleeves.
constexpr BodyPart scarecrow[] = {
    {"LegLeft", "limb", "", {-0.12f, 0.95f, 0}, {0.17f, 0.92f, 0.17f}, {}, Own(0.22f, 0.27f, 0.45f), Leg, 1},
    {"LegRight", "limb", "", {0.12f, 0.95f, 0}, {0.17f, 0.92f, 0.17f}, {}, Own(0.22f, 0.27f, 0.45f), Leg, -1},
    {"Torso", "sphere", "", {0, 1.25f, 0}, {0.48f, 0.7f, 0.3f}, {}, Own(0.55f, 0.12f, 0.08f)},
    {"Patch", "box", "Torso", {0.08f, -0.05f, 0.13f}, {0.12f, 0.12f, 0.04f}, {}, Own(0.3f, 0.45f, 0.2f)},
    {"ArmLeft", "limb", "", {-0.28f, 1.52f, 0}, {0.13f, 0.7f, 0.13f}, {0, 0, -80}, Own(0.55f, 0.12f, 0.08f), Arm, -1},
    {"ArmRight", "limb", "", {0.28f, 1.52f, 0}, {0.13f, 0.7f, 0.13f}, {0, 0, 80}, Own(0.55f, 0.12f, 0.08f), Arm, 1},
    {"StrawLeft", "cone", "ArmLeft", {0, -0.68f, 0}, {0.14f, 0.2f, 0.14f}, {180, 0, 0}, Skin(1.2f)},
    {"StrawRight", "cone", "ArmRight", {0, -0.68f, 0}, {0.14f, 0.2f, 0.14f}, {180, 0, 0}, Skin(1.2f)},
    {"Head", "sphere", "", {0, 1.68f, 0}, {0.3f, 0.32f, 0.28f}, {}, Skin()},
    {"EyeLeft", "box", "Head", {-0.06f, 0.03f, 0.125f}, {0.05f, 0.05f, 0.03f}, {0, 0, 45}, Own(0.05f, 0.04f, 0.02f)},
    {"EyeRight", "box", "Head", {0.06f, 0.03f, 0.125f}, {0.05f, 0.05f, 0.03f}, {0, 0, 45}, Own(0.05f, 0.04f, 0.02f)},
    {"Stitches", "box", "Head", {0, -0.07f, 0.125f}, {0.15f, 0.015f, 0.03f}, {}, Own(0.05f, 0.04f, 0.02f)},
    {"Hat", "hat", "Head", {0, 0.1f, 0}, {0.62f, 0.36f, 0.62f}, {0, 0, 8}, Own(0.36f, 0.25f, 0.12f)},
};

// The scorpion: low on six splayed legs, pincers held forward, a segmented tail curled
// over its back that strikes when it attacks.
constexpr BodyPart scorpion[] = {
    {"Torso", "sphere", "", {0, 0.38f, 0}, {0.6f, 0.28f, 0.85f}, {}, Skin()},
    {"Head", "sphere", "", {0, 0.38f, 0.46f}, {0.42f, 0.22f, 0.3f}, {}, Skin(0.9f)},
    {"EyeLeft", "sphere", "Head", {-0.06f, 0.08f, 0.1f}, {0.04f, 0.04f, 0.04f}, {}, Own(0.02f, 0.02f, 0.02f)},
    {"EyeRight", "sphere", "Head", {0.06f, 0.08f, 0.1f}, {0.04f, 0.04f, 0.04f}, {}, Own(0.02f, 0.02f, 0.02f)},
    {"LegLeft1", "limb", "", {-0.26f, 0.4f, 0.22f}, {0.06f, 0.45f, 0.06f}, {0, 0, -50}, Skin(0.7f), Leg, 1},
    {"LegLeft2", "limb", "", {-0.28f, 0.4f, 0}, {0.06f, 0.45f, 0.06f}, {0, 0, -50}, Skin(0.7f), Leg, -1},
    {"LegLeft3", "limb", "", {-0.26f, 0.4f, -0.22f}, {0.06f, 0.45f, 0.06f}, {0, 0, -50}, Skin(0.7f), Leg, 1},
    {"LegRight1", "limb", "", {0.26f, 0.4f, 0.22f}, {0.06f, 0.45f, 0.06f}, {0, 0, 50}, Skin(0.7f), Leg, -1},
    {"LegRight2", "limb", "", {0.28f, 0.4f, 0}, {0.06f, 0.45f, 0.06f}, {0, 0, 50}, Skin(0.7f), Leg, 1},
    {"LegRight3", "limb", "", {0.26f, 0.4f, -0.22f}, {0.06f, 0.45f, 0.06f}, {0, 0, 50}, Skin(0.7f), Leg, -1},
    {"PincerArmLeft", "limb", "", {-0.18f, 0.4f, 0.52f}, {0.09f, 0.45f, 0.09f}, {-75, 0, -20}, Skin(0.8f), Arm, 1},
    {"PincerArmRight", "limb", "", {0.18f, 0.4f, 0.52f}, {0.09f, 0.45f, 0.09f}, {-75, 0, 20}, Skin(0.8f), Arm, -1},
    {"ClawLeft", "sphere", "PincerArmLeft", {0, -0.5f, 0}, {0.18f, 0.22f, 0.1f}, {}, Skin(0.85f)},
    {"ClawRight", "sphere", "PincerArmRight", {0, -0.5f, 0}, {0.18f, 0.22f, 0.1f}, {}, Skin(0.85f)},
    {"Tail1", "limb", "", {0, 0.44f, -0.38f}, {0.14f, 0.32f, 0.14f}, {135, 0, 0}, Skin(0.9f), Tail, 1},
    {"Tail2", "limb", "Tail1", {0, -0.3f, 0}, {0.12f, 0.3f, 0.12f}, {-45, 0, 0}, Skin(0.9f), Tail, 1},
    {"Tail3", "limb", "Tail2", {0, -0.28f, 0}, {0.1f, 0.28f, 0.1f}, {-50, 0, 0}, Skin(0.9f), Tail, 1},
    {"Stinger", "cone", "Tail3", {0, -0.26f, 0}, {0.1f, 0.18f, 0.1f}, {135, 0, 0}, Own(0.12f, 0.08f, 0.05f)},
};

// The demon: a broad red figure with curved horns, burning eyes and a thin tail.
constexpr BodyPart demonExtras[] = {
    {"Brawn", "sphere", "Torso", {0, 0.22f, 0}, {0.68f, 0.24f, 0.32f}, {}, Skin()},
    {"HornLeft", "cone", "Head", {-0.09f, 0.1f, 0}, {0.07f, 0.22f, 0.07f}, {-10, 0, 30}, Own(0.9f, 0.85f, 0.7f)},
    {"HornRight", "cone", "Head", {0.09f, 0.1f, 0}, {0.07f, 0.22f, 0.07f}, {-10, 0, -30}, Own(0.9f, 0.85f, 0.7f)},
    {"EyeLeft", "sphere", "Head", {-0.06f, 0.02f, 0.11f}, {0.06f, 0.04f, 0.04f}, {}, Own(1, 0.85f, 0.1f)},
    {"EyeRight", "sphere", "Head", {0.06f, 0.02f, 0.11f}, {0.06f, 0.04f, 0.04f}, {}, Own(1, 0.85f, 0.1f)},
    {"Tail", "limb", "", {0, 0.95f, -0.14f}, {0.05f, 0.75f, 0.05f}, {55, 0, 0}, Skin(0.8f), Tail, 1},
    {"TailTip", "cone", "Tail", {0, -0.72f, 0}, {0.1f, 0.14f, 0.04f}, {180, 0, 0}, Skin(0.6f)},
};

// The rat: low and long, pink ears, nose and a long bare tail.
constexpr BodyPart rat[] = {
    {"Torso", "sphere", "", {0, 0.4f, 0}, {0.52f, 0.44f, 1.1f}, {}, Skin()},
    {"Head", "sphere", "", {0, 0.42f, 0.6f}, {0.3f, 0.28f, 0.34f}, {}, Skin(1.05f)},
    {"Snout", "cone", "Head", {0, -0.02f, 0.13f}, {0.18f, 0.2f, 0.15f}, {90, 0, 0}, Skin(1.05f)},
    {"Nose", "sphere", "Snout", {0, 0.2f, 0}, {0.05f, 0.05f, 0.05f}, {}, Own(0.9f, 0.5f, 0.55f)},
    {"EarLeft", "sphere", "Head", {-0.11f, 0.14f, -0.02f}, {0.13f, 0.15f, 0.03f}, {0, 0, 20}, Own(0.85f, 0.5f, 0.55f)},
    {"EarRight", "sphere", "Head", {0.11f, 0.14f, -0.02f}, {0.13f, 0.15f, 0.03f}, {0, 0, -20}, Own(0.85f, 0.5f, 0.55f)},
    {"EyeLeft", "sphere", "Head", {-0.08f, 0.05f, 0.12f}, {0.04f, 0.04f, 0.04f}, {}, Own(0.8f, 0.05f, 0.05f)},
    {"EyeRight", "sphere", "Head", {0.08f, 0.05f, 0.12f}, {0.04f, 0.04f, 0.04f}, {}, Own(0.8f, 0.05f, 0.05f)},
    {"LegFrontLeft", "limb", "", {-0.16f, 0.25f, 0.32f}, {0.08f, 0.25f, 0.08f}, {}, Skin(0.7f), Leg, 1},
    {"LegFrontRight", "limb", "", {0.16f, 0.25f, 0.32f}, {0.08f, 0.25f, 0.08f}, {}, Skin(0.7f), Leg, -1},
    {"LegBackLeft", "limb", "", {-0.17f, 0.25f, -0.32f}, {0.1f, 0.25f, 0.1f}, {}, Skin(0.7f), Leg, -1},
    {"LegBackRight", "limb", "", {0.17f, 0.25f, -0.32f}, {0.1f, 0.25f, 0.1f}, {}, Skin(0.7f), Leg, 1},
    {"Tail", "limb", "", {0, 0.34f, -0.52f}, {0.05f, 0.95f, 0.05f}, {100, 0, 0}, Own(0.8f, 0.55f, 0.55f), Tail, 1},
};

// The freak: hunched, one arm swollen to a club, mismatched eyes, a stitched scalp.
constexpr BodyPart freak[] = {
    {"Torso", "sphere", "", {0, 1.2f, 0.02f}, {0.52f, 0.7f, 0.34f}, {20, 0, 0}, Skin()},
    {"Hump", "sphere", "", {0.06f, 1.45f, -0.12f}, {0.34f, 0.3f, 0.28f}, {}, Skin(0.9f)},
    {"Head", "sphere", "", {0, 1.5f, 0.1f}, {0.26f, 0.28f, 0.26f}, {0, 0, 12}, Skin(1.1f)},
    {"EyeBig", "sphere", "Head", {-0.06f, 0.03f, 0.11f}, {0.08f, 0.08f, 0.05f}, {}, Own(0.9f, 0.9f, 0.3f)},
    {"EyeSmall", "sphere", "Head", {0.07f, 0, 0.115f}, {0.035f, 0.035f, 0.03f}, {}, Own(0.9f, 0.9f, 0.3f)},
    {"Stitches", "box", "Head", {0, 0.1f, 0.06f}, {0.02f, 0.08f, 0.16f}, {}, Own(0.1f, 0.05f, 0.05f)},
    {"ArmLeft", "limb", "", {-0.27f, 1.42f, 0.08f}, {0.09f, 0.55f, 0.09f}, {0, 0, -8}, Skin(0.85f), Arm, -1},
    {"ArmRight", "limb", "", {0.32f, 1.42f, 0.06f}, {0.24f, 0.98f, 0.24f}, {0, 0, 8}, Skin(0.8f), Arm, 1},
};

// The eye: one huge eyeball on a thin dark body, tentacle arms hanging at its sides.
constexpr BodyPart eyeMonster[] = {
    {"LegLeft", "limb", "", {-0.1f, 0.95f, 0}, {0.1f, 0.95f, 0.1f}, {}, Own(0.15f, 0.1f, 0.12f), Leg, 1},
    {"LegRight", "limb", "", {0.1f, 0.95f, 0}, {0.1f, 0.95f, 0.1f}, {}, Own(0.15f, 0.1f, 0.12f), Leg, -1},
    {"Torso", "frustum", "", {0, 0.9f, -0.05f}, {0.36f, 0.38f, 0.28f}, {}, Own(0.2f, 0.12f, 0.15f)},
    {"Eyeball", "sphere", "", {0, 1.42f, -0.08f}, {0.56f, 0.56f, 0.56f}, {}, Skin()},
    {"Iris", "sphere", "Eyeball", {0, 0, 0.26f}, {0.26f, 0.26f, 0.06f}, {}, Own(0.15f, 0.45f, 0.7f)},
    {"Pupil", "sphere", "Iris", {0, 0, 0.025f}, {0.12f, 0.12f, 0.03f}, {}, Own(0.02f, 0.02f, 0.02f)},
    {"VeinLeft", "box", "Eyeball", {-0.2f, 0.08f, 0.18f}, {0.12f, 0.015f, 0.03f}, {0, -40, 20}, Own(0.7f, 0.1f, 0.1f)},
    {"VeinRight", "box", "Eyeball", {0.2f, -0.05f, 0.18f}, {0.12f, 0.015f, 0.03f}, {0, 40, -15}, Own(0.7f, 0.1f, 0.1f)},
    {"ArmLeft", "limb", "", {-0.24f, 1.25f, 0}, {0.08f, 0.85f, 0.08f}, {0, 0, -12}, Own(0.25f, 0.15f, 0.18f), Arm, -1},
    {"ArmRight", "limb", "", {0.24f, 1.25f, 0}, {0.08f, 0.85f, 0.08f}, {0, 0, 12}, Own(0.25f, 0.15f, 0.18f), Arm, 1},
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

constexpr BodyRecipe standingFigure{{standingLegs, standingTrunk, standingArms, redEyes, gapingMouth}};

struct NamedBody {
    std::string_view monster;
    BodyRecipe recipe;
};

constexpr NamedBody monsterBodies[] = {
    {"Enemy_Daruro", standingFigure},
    {"Enemy_Charlie", {{standingLegs, standingTrunk, standingArms, dollFace}, 1.4f, false, true}},
    {"Enemy_Dog", {{hound}, 1.1f}},
    {"Enemy_skeleton", {{bones}}},
    {"Enemy_Witch", {{darkRobe, standingTrunk, standingArms, redEyes, witchHead}}},
    {"Enemy_Sorcerer", {{sorcererRobe, redEyes}}},
    {"Enemy_GhostWhite", {{sheet}, 1.6f, true, true, 0.6f}},
    {"Enemy_Scarecrow", {{scarecrow}}},
    {"Enemy_Scorpion", {{scorpion}, 0.7f}},
    {"Enemy_Demon", {{standingLegs, standingTrunk, standingArms, demonExtras}}},
    {"Enemy_Rat", {{rat}, 0.6f}},
    {"Enemy_Freak", {{standingLegs, freak}, 1.1f}},
    {"Enemy_Eye", {{eyeMonster}}},
};

constexpr BodyRecipe playerBody{{player}, 1.3f};

} // namespace

const BodyRecipe& MonsterBodyRecipe(std::string_view monsterName) {
    for (const NamedBody& body : monsterBodies) {
        if (body.monster == monsterName) return body.recipe;
    }
    Log::Warning("no body recipe for monster \"" + std::string(monsterName) + "\"; it stands as a plain figure");
    return standingFigure;
}

const BodyRecipe& PlayerBodyRecipe() { return playerBody; }

} // namespace ng::Prefabs
