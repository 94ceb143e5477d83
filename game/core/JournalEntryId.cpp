/*
 * Holds the texts of the journal entries and converts between an entry and its text. ToString and
 * Parse read the same table, so what one writes the other looks up in identical spelling. The
 * table is checked while compiling and stays constant at run time.
 */
#include "game/core/JournalEntryId.h"

namespace ng {
namespace {

// The position of a name is the number of its entry: PILLS2 stands third and has number 2. Two
// names swapped here would give both entries the other's preference key, since JournalKey builds
// it from this text.
constexpr detail::NameTable<JournalEntryCount> journalEntryNames{
    "BASEMENT_KEY",
    "PILLS",
    "PILLS2",
    "DOCUMENTS",
    "GLOBE",
    "SUITCASE",
    "PODIUM",
    "POTION",
    "BOOK",
    "MANSION_PICTURE",
    "SAFE_CODE",
    "PERSONAL_NOTE_1",
    "PERSONAL_NOTE_2",
    "PERSONAL_NOTE_3",
    "PERSONAL_NOTE_4",
    "PERSONAL_NOTE_5",
    "PERSONAL_NOTE_6",
    "PERSONAL_NOTE_7",
    "PERSONAL_NOTE_8",
    "PERSONAL_NOTE_9",
    "PERSONAL_NOTE_10",
    "DARURO_1",
    "DARURO_2",
    "DARURO_3",
    "DARURO_4",
    "DARURO_5",
    "DARURO_6",
    "SPIRITS",
    "PARCEL",
    "SKETCH",
    "PORTRAIT_FATHER",
    "PORTRAIT_YOUNGER",
    "PORTRAIT_OLDER",
    "PORTRAIT_MOTHER",
    "SECRET_ROOM",
    "CHARLIE_1",
    "CHARLIE_2",
    "CHARLIE_3",
    "CHARLIE_4",
    "CHARLIE_5",
    "CHARLIE_6",
    "HOSPITAL_BODIES",
    "HOSPITAL_RTG",
    "HOSPITAL_RECORD_PLAYER",
    "HOSPITAL_BATHROOM",
    "HOSPITAL_SURGERY_TOOLS",
    "HOSPITAL_FRIDGE",
    "HOSPITAL_RAT",
    "HOSPITAL_SHOWERS",
    "HOSPITAL_BAG_1",
    "HOSPITAL_BAG_2",
    "HOSPITAL_BAG_3",
    "HOSPITAL_BAG_4",
    "HOSPITAL_BAG_5",
    "HOSPITAL_BAG_6",
    "HOSPITAL_BAG_7",
    "HOSPITAL_BAG_8",
    "HOSPITAL_BAG_9",
    "HOSPITAL_BAG_10",
    "POTION_BLIND",
    "POTION_DRUNK",
    "POTION_INVISIBLE",
    "POTION_TRANSPARENCY",
    "POTION_SPEED",
    "POTION_MORE_EYES",
    "SCHOOL_BAG_1",
    "SCHOOL_BAG_2",
    "SCHOOL_BAG_3",
    "SCHOOL_BAG_4",
    "SCHOOL_BAG_5",
    "SCHOOL_BAG_6",
    "SCHOOL_BAG_7",
    "SCHOOL_BAG_8",
    "SCHOOL_BAG_9",
    "SCHOOL_BAG_10",
    "GOOD_BOY_1",
    "GOOD_BOY_2",
    "GOOD_BOY_3",
    "GOOD_BOY_4",
    "GOOD_BOY_5",
    "GOOD_BOY_6",
};

static_assert(detail::AllNamed(journalEntryNames));
// Ties the last entry to the count, 80 == 81 - 1. An entry added after GOOD_BOY_6 needs a larger
// count, a name at the end of the table and its own name in this check.
static_assert(static_cast<int32_t>(JournalEntryId::GOOD_BOY_6) == JournalEntryCount - 1);

} // namespace

std::string_view ToString(JournalEntryId value) { return detail::NameOf(journalEntryNames, value); }

// The table holds only text, so the enum type has to be named for ValueOf.
template <> std::optional<JournalEntryId> Parse<JournalEntryId>(std::string_view name) {
    return detail::ValueOf<JournalEntryId>(journalEntryNames, name);
}

} // namespace ng
