#pragma once
// A freezer lid: swings like a cupboard door. The first time ever it is opened, the page
// lying inside goes into the journal.

#include "game/core/JournalData.h"
#include "game/player/Furniture.h"

namespace ng {

class Freezer : public Furniture {
public:
    std::optional<JournalData> journalEntry;
    Handle<GameObject> endTransform;
    Quaternion startRotation;
    Handle<Collider> ownCollider;

    Freezer() { soundGroupName = "freezer"; }

    void Start() override;

protected:
    Routine Move(bool wasOpen) override;
    void AfterUse() override;
};

} // namespace ng
