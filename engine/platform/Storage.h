#pragma once
// The game's stores opened together on one data folder: `nightglass.db` for both tables
// and `obscured.key` beside it. Main-thread only, like the rest of the game state.

#include "engine/platform/Database.h"
#include "engine/platform/ObscuredStore.h"
#include "engine/platform/PreferenceStore.h"

#include <filesystem>

namespace ng {

class Storage {
public:
    static constexpr const char* DatabaseFileName = "nightglass.db";
    static constexpr const char* KeyFileName = "obscured.key";

    // Opens the stores in `folder`, which must exist.
    explicit Storage(const std::filesystem::path& folder);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    PreferenceStore& Preferences() { return preferences; }
    ObscuredStore& Obscured() { return obscured; }
    const Database& Db() const { return database; }

    // True the first time it is asked when this session's changes will not outlive it
    // (the folder cannot be written, or the database could not be used): the game shows
    // its notice then, and only then. The reason is in the log.
    bool TakeChangesNotKeptNotice();

    // The process-wide stores, opened in DataFolder::Get() on first use.
    static Storage& Current();
    // Closes the process-wide stores; the next Current() opens them again, in whatever
    // the data folder is by then. References from the old Current() become invalid.
    static void Close();

private:
    // Declared first so it closes last, after the stores have finalized their statements.
    Database database;
    PreferenceStore preferences;
    ObscuredStore obscured;
    bool noticeTaken = false;
};

} // namespace ng
