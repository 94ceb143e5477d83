#pragma once
// One journal page: which entry it is, its picture and its two texts (localization terms).
// Whether the player has found it is a stored flag, "journal_" followed by the entry's
// name, so a page once unlocked stays unlocked in every later run.

#include "game/core/JournalEntryId.h"

#include <string>
#include <utility>

namespace ng {

class JournalData {
public:
    JournalEntryId entryId = JournalEntryId::BASEMENT_KEY;
    std::string image;        // the picture, by name
    std::string shortContent; // term of the line shown when it is found
    std::string longContent;  // term of the page text

    JournalData() = default;
    JournalData(JournalEntryId id, std::string shortTerm, std::string longTerm, std::string picture = {})
        : entryId(id), image(std::move(picture)), shortContent(std::move(shortTerm)), longContent(std::move(longTerm)) {}
    // The page of `id` as the levels place it: its picture and its terms are named after
    // the entry ("SUITCASE", "SUITCASE_short", "SUITCASE_long").
    static JournalData ForEntry(JournalEntryId id);

    bool IsUnlocked() const;
    // Stores the flag, tells the journal (JournalEntryUnlocked with the entry's name) and
    // rustles a page at the player. Unlocking again repeats all three.
    void Unlock() const;
    std::string GetShortText() const;
    std::string GetLongText() const;
    const std::string& GetImage() const { return image; }
    JournalEntryId GetJournalId() const { return entryId; }
};

} // namespace ng
