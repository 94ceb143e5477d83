/*
 * Keeps plain settings as rows of the `preferences` table, using SQLite's storage class as the
 * type of each value. Setters bind an integer, a double or text; getters ask Find for the class of
 * the stored value and return the caller's default unless it is the one they expect. Nothing is
 * converted between types.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace ng {

PreferenceStore::PreferenceStore(const Database& database)
    : read(database.Prepare("SELECT value FROM preferences WHERE key = ?1")),
      write(database.Prepare("INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
      remove(database.Prepare("DELETE FROM preferences WHERE key = ?1")),
      removeAll(database.Prepare("DELETE FROM preferences")) {}

// Leaves `read` on the found row so the caller can fetch the column, which is why callers open a
// StatementUse first. 0 means no row; SQLite's own type codes start at 1.
int PreferenceStore::Find(std::string_view key) {
    read.Bind(1, key);
    return read.NextRow() ? read.ColumnType(0) : 0;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    StatementUse use(read);
    if (Find(key) != SQLITE_INTEGER) return defaultValue;
    // Read at full width so the range can be checked: 3000000000 is above 2147483647 and gives the
    // default.
    int64_t value = read.ColumnInt64(0);
    // Wider values can only come from outside the game; truncating them would invent a number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    StatementUse use(read);
    // An integer is not widened: a value stored as INTEGER 3 reads as the default here.
    if (Find(key) != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(read.ColumnDouble(0));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    StatementUse use(read);
    if (Find(key) != SQLITE_TEXT) return std::string(defaultValue);
    const std::string_view text = read.ColumnText(0);
    if (text.size() > TextLimit) {
        Log::Warning("preferences: \"" + std::string(key) + "\" holds " + std::to_string(text.size()) + " bytes of text; the limit is " +
                     std::to_string(TextLimit) + ", so it reads as its default");
        return std::string(defaultValue);
    }
    return std::string(text);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    StatementUse use(write);
    write.Bind(1, key);
    write.Bind(2, static_cast<int64_t>(value));
    write.Run();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite stores a bound NaN as NULL, which no getter accepts. Removing the row gives the same
    // default and makes HasKey false.
    if (std::isnan(value)) {
        DeleteKey(key);
        return;
    }
    StatementUse use(write);
    write.Bind(1, key);
    write.Bind(2, static_cast<double>(value));
    write.Run();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    StatementUse use(write);
    write.Bind(1, key);
    write.Bind(2, value);
    write.Run();
}

// True for a value of any type, even one a given getter would answer with its default.
bool PreferenceStore::HasKey(std::string_view key) {
    StatementUse use(read);
    return Find(key) != 0;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    StatementUse use(remove);
    remove.Bind(1, key);
    remove.Run();
}

void PreferenceStore::DeleteAll() {
    StatementUse use(removeAll);
    removeAll.Run();
}

} // namespace ng
