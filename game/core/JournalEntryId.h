/*
 * Numbers the journal entries from 0 to 80 and declares their conversion to and from text. The
 * numbers run without gaps, which lets the source file keep the names in a plain table in the same
 * order. PreferenceKeys builds each entry's key from ToString.
 */
#pragma once
// Journal pages the player can unlock. The number of an entry is saved with the player's
// journal, and its name forms the entry's preference key, so neither may change.

#include "game/core/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ng {

// The underlying type is fixed, so a variable can hold a number that has no entry here, for
// example one cast from a saved value. New entries belong at the end, because inserting one in the
// middle would shift the numbers after it.
enum class JournalEntryId : int32_t {
    BASEMENT_KEY = 0,
    PILLS = 1,
    PILLS2 = 2,
    DOCUMENTS = 3,
    GLOBE = 4,
    SUITCASE = 5,
    PODIUM = 6,
    POTION = 7,
    BOOK = 8,
    MANSION_PICTURE = 9,
    SAFE_CODE = 10,
    PERSONAL_NOTE_1 = 11,
    PERSONAL_NOTE_2 = 12,
    PERSONAL_NOTE_3 = 13,
    PERSONAL_NOTE_4 = 14,
    PERSONAL_NOTE_5 = 15,
    PERSONAL_NOTE_6 = 16,
    PERSONAL_NOTE_7 = 17,
    PERSONAL_NOTE_8 = 18,
    PERSONAL_NOTE_9 = 19,
    PERSONAL_NOTE_10 = 20,
    DARURO_1 = 21,
    DARURO_2 = 22,
    DARURO_3 = 23,
    DARURO_4 = 24,
    DARURO_5 = 25,
    DARURO_6 = 26,
    SPIRITS = 27,
    PARCEL = 28,
    SKETCH = 29,
    PORTRAIT_FATHER = 30,
    PORTRAIT_YOUNGER = 31,
    PORTRAIT_OLDER = 32,
    PORTRAIT_MOTHER = 33,
    SECRET_ROOM = 34,
    CHARLIE_1 = 35,
    CHARLIE_2 = 36,
    CHARLIE_3 = 37,
    CHARLIE_4 = 38,
    CHARLIE_5 = 39,
    CHARLIE_6 = 40,
    HOSPITAL_BODIES = 41,
    HOSPITAL_RTG = 42,
    HOSPITAL_RECORD_PLAYER = 43,
    HOSPITAL_BATHROOM = 44,
    HOSPITAL_SURGERY_TOOLS = 45,
    HOSPITAL_FRIDGE = 46,
    HOSPITAL_RAT = 47,
    HOSPITAL_SHOWERS = 48,
    HOSPITAL_BAG_1 = 49,
    HOSPITAL_BAG_2 = 50,
    HOSPITAL_BAG_3 = 51,
    HOSPITAL_BAG_4 = 52,
    HOSPITAL_BAG_5 = 53,
    HOSPITAL_BAG_6 = 54,
    HOSPITAL_BAG_7 = 55,
    HOSPITAL_BAG_8 = 56,
    HOSPITAL_BAG_9 = 57,
    HOSPITAL_BAG_10 = 58,
    POTION_BLIND = 59,
    POTION_DRUNK = 60,
    POTION_INVISIBLE = 61,
    POTION_TRANSPARENCY = 62,
    POTION_SPEED = 63,
    POTION_MORE_EYES = 64,
    SCHOOL_BAG_1 = 65,
    SCHOOL_BAG_2 = 66,
    SCHOOL_BAG_3 = 67,
    SCHOOL_BAG_4 = 68,
    SCHOOL_BAG_5 = 69,
    SCHOOL_BAG_6 = 70,
    SCHOOL_BAG_7 = 71,
    SCHOOL_BAG_8 = 72,
    SCHOOL_BAG_9 = 73,
    SCHOOL_BAG_10 = 74,
    GOOD_BOY_1 = 75,
    GOOD_BOY_2 = 76,
    GOOD_BOY_3 = 77,
    GOOD_BOY_4 = 78,
    GOOD_BOY_5 = 79,
    GOOD_BOY_6 = 80,
};
// One past the highest number, and the size of the name table. It has to grow together with the
// enum.
inline constexpr int32_t JournalEntryCount = 81;

// JournalKey compares the result with UnknownName to recognise a number without an entry.
std::string_view ToString(JournalEntryId value);
// Declared here because a specialization must be visible before its first use.
template <> std::optional<JournalEntryId> Parse<JournalEntryId>(std::string_view name);

} // namespace ng
