#include "engine/platform/Database.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStamp.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <system_error>
#include <utility>

namespace ng {
namespace {

// Both stores live here so a single open decides whether the file is healthy. `value` in
// the preference table has no declared type on purpose: without a column affinity SQLite
// keeps each value's own storage class, which is how a read tells an int from a float
// from a text.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS obscured (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);";

bool MeansDamaged(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Never overwrites an earlier damaged copy: two bad starts in one second keep both.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".damaged-" + UtcFileStamp();
    std::filesystem::path candidate = base;
    std::error_code ignored;
    for (int attempt = 2; std::filesystem::exists(candidate, ignored); ++attempt) {
        candidate = base + "-" + std::to_string(attempt);
    }
    return candidate;
}

// The journal files belong to the damaged file; left behind, SQLite could replay them
// into the fresh database.
void MoveCompanion(const std::filesystem::path& file, const std::filesystem::path& aside, const char* suffix) {
    std::filesystem::path companion = file.string() + suffix;
    std::error_code error;
    if (!std::filesystem::exists(companion, error)) return;
    std::filesystem::rename(companion, aside.string() + suffix, error);
}

// The file itself or its folder refuses this process's writes (a read-only mount, a folder
// made read-only by its owner). Only then is a read-only copy worth trying: a file that is
// merely locked by another writer may be half-written, and must not be read past the lock.
bool CannotBeWritten(const std::filesystem::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 ||
           faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0;
}

// SQLite reads "?" and "#" in a URI as the start of its query and fragment, so a folder
// name holding them (or "%") must be escaped to name the file it names.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    std::string uri = "file:";
    for (unsigned char c : (error ? file : absolute).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 0xf];
        }
    }
    return uri;
}

} // namespace

Database::Database(std::filesystem::path fileIn, std::chrono::milliseconds busyTimeoutIn)
    : file(std::move(fileIn)), busyTimeout(busyTimeoutIn) {
    OpenResult result = TryOpen(file);
    if (result.outcome == OpenOutcome::Ready) {
        persistent = true;
        return;
    }
    CloseHandle();

    if (result.outcome == OpenOutcome::Failed && CannotBeWritten(file)) {
        OpenResult copy = TryReadOnlyCopy(file);
        if (copy.outcome == OpenOutcome::Ready) {
            readOnlyCopy = true;
            Log::Warning("storage: " + file.string() + " cannot be written (" + result.reason +
                         "); using the stored settings, but changes will not be kept after this session");
            return;
        }
        CloseHandle();
        // A damaged file here cannot be moved aside either; the reason says which it was.
        result.reason += "; read-only: " + copy.reason;
    }

    if (result.outcome == OpenOutcome::Failed) {
        Log::Error("storage: cannot use " + file.string() + " (" + result.reason +
                   "); changes will not be kept after this session");
        OpenInMemory();
        return;
    }

    std::filesystem::path aside = AsideName(file);
    std::error_code moveError;
    std::filesystem::rename(file, aside, moveError);
    if (moveError) {
        // Replacing a file that could not be kept would destroy the only copy.
        Log::Error("storage: " + file.string() + " is damaged (" + result.reason + ") and could not be moved aside (" +
                   moveError.message() + "); changes will not be kept after this session");
        OpenInMemory();
        return;
    }
    MoveCompanion(file, aside, "-wal");
    MoveCompanion(file, aside, "-journal");
    Log::Error("storage: " + file.string() + " is damaged (" + result.reason + "); kept it as " + aside.string() +
               " and started a fresh database");

    OpenResult fresh = TryOpen(file);
    if (fresh.outcome == OpenOutcome::Ready) {
        persistent = true;
        return;
    }
    CloseHandle();
    Log::Error("storage: cannot create a fresh " + file.string() + " (" + fresh.reason +
               "); changes will not be kept after this session");
    OpenInMemory();
}

Database::~Database() { CloseHandle(); }

Database::OpenResult Database::TryOpen(const std::filesystem::path& path) {
    int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        return {MeansDamaged(result) ? OpenOutcome::Damaged : OpenOutcome::Failed,
                handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result)};
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));

    auto failure = [this](int code) {
        return OpenResult{MeansDamaged(code) ? OpenOutcome::Damaged : OpenOutcome::Failed, sqlite3_errmsg(handle)};
    };

    // WAL lets a second process read while the first writes, and a commit is a single
    // append, so an interrupted write never leaves a half-changed store.
    result = sqlite3_exec(handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return failure(result);
    // A commit is on disk once the call returns. SQLite builds may default WAL databases
    // to NORMAL, which flushes only at checkpoints, so a power cut could take back writes
    // the game already acted on; FULL flushes the log at every commit, whatever the build.
    result = sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return failure(result);

    OpenResult checked = Check();
    if (checked.outcome != OpenOutcome::Ready) return checked;

    result = sqlite3_exec(handle, Schema, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return failure(result);
    return {OpenOutcome::Ready, {}};
}

Database::OpenResult Database::Check() {
    // The full check, index cross-checks included, finds damage now instead of in the
    // middle of a game; on a store of the game's size it costs well under a millisecond.
    sqlite3_stmt* check = nullptr;
    int result = sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &check, nullptr);
    // The report can run to many lines; the first few say enough, on one log line.
    std::string problems;
    int reported = 0;
    while (check && (result = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* line = sqlite3_column_text(check, 0);
        std::string text = line ? reinterpret_cast<const char*>(line) : "";
        if (text == "ok" || ++reported > 3) continue;
        for (char& c : text) {
            if (c == '\n') c = ' ';
        }
        problems += (problems.empty() ? "" : "; ") + text;
    }
    sqlite3_finalize(check);
    // The check can stop part-way on a page too broken to walk; what it found before counts.
    if (result != SQLITE_DONE) {
        std::string reason = sqlite3_errmsg(handle);
        if (!problems.empty()) reason = "integrity check: " + problems + "; " + reason;
        return {MeansDamaged(result) ? OpenOutcome::Damaged : OpenOutcome::Failed, reason};
    }
    if (!problems.empty()) return {OpenOutcome::Damaged, "integrity check: " + problems};
    return {OpenOutcome::Ready, {}};
}

Database::OpenResult Database::TryReadOnlyCopy(const std::filesystem::path& path) {
    // A plain read-only open still needs the WAL index beside the file, which a folder
    // that cannot be written cannot hold; an immutable open reads the file alone, and is
    // only tried second because it skips a log another run may have left.
    OpenResult opened{OpenOutcome::Failed, "not tried"};
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        CloseHandle();
        std::string uri = FileUri(path) + "?" + mode;
        int result = sqlite3_open_v2(uri.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (result != SQLITE_OK) {
            opened = {MeansDamaged(result) ? OpenOutcome::Damaged : OpenOutcome::Failed,
                      handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result)};
            continue;
        }
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
        opened = Check();
        if (opened.outcome != OpenOutcome::Failed) break;
    }
    if (opened.outcome != OpenOutcome::Ready) return opened;

    // The session works on a copy in memory: what the player changes holds until the game
    // closes (a coin spent stays spent), and the file itself is never touched.
    sqlite3* stored = std::exchange(handle, nullptr);
    if (sqlite3_open(":memory:", &handle) != SQLITE_OK) {
        sqlite3_close_v2(stored);
        return {OpenOutcome::Failed, "cannot open an in-memory database"};
    }
    sqlite3_backup* backup = sqlite3_backup_init(handle, "main", stored, "main");
    int result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(handle);
    if (backup) sqlite3_backup_finish(backup);
    std::string reason = result == SQLITE_DONE ? "" : sqlite3_errstr(result);
    sqlite3_close_v2(stored);
    if (result != SQLITE_DONE) return {MeansDamaged(result) ? OpenOutcome::Damaged : OpenOutcome::Failed, reason};
    if (sqlite3_exec(handle, Schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return {OpenOutcome::Failed, sqlite3_errmsg(handle)};
    }
    return {OpenOutcome::Ready, {}};
}

void Database::OpenInMemory() {
    if (sqlite3_open(":memory:", &handle) == SQLITE_OK &&
        sqlite3_exec(handle, Schema, nullptr, nullptr, nullptr) == SQLITE_OK) {
        return;
    }
    Log::Error("storage: cannot open even an in-memory database; nothing can be stored");
    CloseHandle();
}

void Database::CloseHandle() {
    // Stores own their statements and are destroyed first, so close_v2 has nothing
    // outstanding; it would still defer the close safely if something were.
    sqlite3_close_v2(handle);
    handle = nullptr;
}

} // namespace ng
