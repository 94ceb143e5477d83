/*
 * Tracks SDL fingers in a fixed set of slots. Down claims a slot, while Move, Up and CancelAll
 * only update it. Report writes out the used slots and frees each one whose last report has gone
 * out.
 */
#include "engine/input/sdl/SdlFingers.h"

namespace ng {

SdlFingers::Finger* SdlFingers::Find(SDL_TouchID device, SDL_FingerID finger) {
    for (Finger& slot : slots) {
        // A lifting slot no longer matches, so the same SDL finger coming down again gets a new
        // slot and the old touch can still end.
        if (slot.inUse && !slot.lifting && slot.device == device && slot.sdlId == finger) return &slot;
    }
    return nullptr;
}

void SdlFingers::Down(SDL_TouchID device, SDL_FingerID finger, Vector2 position) {
    if (Finger* known = Find(device, finger)) {
        // Its lift went missing; carry on with the same finger rather than doubling it.
        known->position = position;
        return;
    }
    for (Finger& slot : slots) {
        if (slot.inUse) continue;
        // Clears the lifting and canceled marks left by the slot's previous finger.
        slot = Finger{};
        slot.device = device;
        slot.sdlId = finger;
        slot.position = slot.reported = position;
        slot.inUse = true;
        return;
    }
    // More fingers than the engine tracks: the extra ones are not seen at all.
}

void SdlFingers::Move(SDL_TouchID device, SDL_FingerID finger, Vector2 position) {
    if (Finger* known = Find(device, finger)) known->position = position;
}

void SdlFingers::Up(SDL_TouchID device, SDL_FingerID finger, Vector2 position) {
    if (Finger* known = Find(device, finger)) {
        known->position = position;
        known->lifting = true;
    }
}

void SdlFingers::CancelAll() {
    for (Finger& slot : slots) {
        // A finger already lifted keeps its normal end instead of turning into a canceled one.
        if (!slot.inUse || slot.lifting) continue;
        slot.lifting = true;
        slot.canceled = true;
    }
}

void SdlFingers::Report(InputSnapshot& frame) {
    frame.touchCount = 0;
    for (int id = 0; id < static_cast<int>(slots.size()); ++id) {
        Finger& finger = slots[id];
        // The inUse test comes first so that a free slot does not advance touchCount.
        if (finger.inUse && finger.Report(id, frame.touches[frame.touchCount++])) finger.inUse = false;
    }
}

} // namespace ng
