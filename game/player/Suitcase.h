#pragma once
// A suitcase lid: opens like a cupboard door; the first time ever, the page inside goes
// into the journal.

#include "game/core/JournalData.h"
#include "game/player/Cupboard.h"

namespace ng {

class Suitcase : public Cupboard {
public:
    std::optional<JournalData> journalEntry;

protected:
    void AfterUse() override;
};

} // namespace ng
