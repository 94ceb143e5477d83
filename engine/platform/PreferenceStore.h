#pragma once
// Player settings and small progress values, by key. Every write is committed on its own,
// so a crash or a kill never loses more than the write in flight, and another running
// instance sees it at its next read.

#include "engine/platform/Database.h"
#include "engine/platform/Statement.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ng {

class PreferenceStore {
public:
    // The game stores short texts (dates, key names, presets); a longer one can only come
    // from outside it and reads as the default, with one log line, instead of being copied.
    static constexpr size_t TextLimit = 64 * 1024; // bytes

    // The database must outlive the store.
    explicit PreferenceStore(const Database& database);

    // A missing key, or one holding another type (an int asked for as a float), reads as
    // the default: callers never see a value they did not store as that type.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Setting a key replaces whatever it held, of any type. A float that is not a number
    // cannot be stored (SQLite has no NaN) and the key is removed instead.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    // Removes every preference. The obscured store is left alone.
    void DeleteAll();

private:
    // Leaves `read` positioned on the key's row and returns its SQLite storage class, or
    // 0 when the key is absent. The caller's StatementUse resets it.
    int Find(std::string_view key);

    Statement read;
    Statement write;
    Statement remove;
    Statement removeAll;
};

} // namespace ng
