#pragma once
// The game's one SQLite file, holding the preference and obscured tables. Opening it checks
// that it is healthy: a damaged file is kept aside for inspection and replaced by a fresh
// one. A file in a place that cannot be written is read into memory, so the stored
// settings still apply and this session's changes live until it ends; a file that cannot
// be used at all falls back to an empty in-memory database. Either way the game gets
// working storage and at worst loses this session's changes.

#include "engine/platform/FailureLog.h"
#include "engine/platform/Statement.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace ng {

class Database {
public:
    // How long a write waits for another process (a second game instance, a tool) to
    // finish its own write before giving up.
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{2000};

    explicit Database(std::filesystem::path file, std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& File() const { return file; }
    // False when the file could not be used and changes live only in memory.
    bool IsPersistent() const { return persistent; }
    // True when the stored values were read from a file that cannot be written.
    bool IsReadOnlyCopy() const { return readOnlyCopy; }

    Statement Prepare(std::string_view sql) const { return Statement(handle, sql, failures); }

private:
    enum class OpenOutcome { Ready, Damaged, Failed };
    struct OpenResult {
        OpenOutcome outcome;
        std::string reason;
    };

    OpenResult TryOpen(const std::filesystem::path& path);
    OpenResult TryReadOnlyCopy(const std::filesystem::path& path);
    OpenResult Check();
    void OpenInMemory();
    void CloseHandle();

    std::filesystem::path file;
    std::chrono::milliseconds busyTimeout;
    sqlite3* handle = nullptr;
    bool persistent = false;
    bool readOnlyCopy = false;
    // Shared by every statement, so a failing disk is reported once per kind, not per write.
    mutable FailureLog failures;
};

} // namespace ng
