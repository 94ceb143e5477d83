/*
 * Loads the store's key from its file, or makes one and puts it in place. LoadOrCreate starts
 * libsodium, then lets the outcome of ReadKeyFile steer the rest: a whole key is returned, an
 * unreadable file ends the attempt, and a missing or wrongly sized file leads to a fresh random
 * key. That key goes through WriteTemporary and reaches its final name by link or rename, after
 * which SyncFolder flushes the folder entry. Error texts come from errno, so each is taken before
 * another system call can change it.
 */
#include "engine/platform/ObscuredKey.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ng {
namespace {

// The array handed to libsodium has no length beside it, so a mismatch must stop the build.
static_assert(ObscuredKey::Size == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// Missing and WrongSize allow a new key to be made; Unreadable does not, because a good key may
// still be there.
enum class ReadOutcome { Read, Missing, WrongSize, Unreadable };

std::string ErrorText() { return std::strerror(errno); }

// Fills `out` only on Read. `detail` is set for WrongSize and Unreadable and left alone for
// Missing.
ReadOutcome ReadKeyFile(const std::filesystem::path& file, unsigned char* out, std::string& detail) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadOutcome::Missing;
        detail = ErrorText();
        return ReadOutcome::Unreadable;
    }
    // One byte more than a key, to tell a longer file from a key.
    unsigned char buffer[ObscuredKey::Size + 1];
    size_t total = 0;
    while (total < sizeof buffer) {
        ssize_t got = read(fd, buffer + total, sizeof buffer - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            detail = ErrorText();
            close(fd);
            return ReadOutcome::Unreadable;
        }
        // End of file. A short file leaves `total` below Size, so an empty one is reported as "0
        // bytes".
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    close(fd);
    if (total != ObscuredKey::Size) {
        // Reading stops at 33 bytes, so a 40-byte file shows as "33+ bytes" and a 10-byte one as
        // "10 bytes".
        detail = std::to_string(total) + (total > ObscuredKey::Size ? "+" : "") + " bytes";
        sodium_memzero(buffer, sizeof buffer);
        return ReadOutcome::WrongSize;
    }
    std::memcpy(out, buffer, ObscuredKey::Size);
    sodium_memzero(buffer, sizeof buffer);
    return ReadOutcome::Read;
}

// Writes the key to a fresh temporary file beside the target, flushed to disk, so the
// target only ever holds a whole key.
bool WriteTemporary(const std::filesystem::path& temporary, const unsigned char* key, std::string& detail) {
    // O_EXCL makes this fail when the name already exists, so an existing file or link is never
    // written through.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        detail = ErrorText();
        return false;
    }
    // The umask can only take bits away; this makes sure nothing else was left on.
    bool ok = fchmod(fd, 0600) == 0;
    size_t written = 0;
    while (ok && written < ObscuredKey::Size) {
        ssize_t put = write(fd, key + written, ObscuredKey::Size - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(put);
    }
    // The data must reach the disk before the file gets its final name, or a crash could leave
    // that name on an incomplete key.
    ok = ok && fsync(fd) == 0;
    if (!ok) detail = ErrorText();
    // close() can report a late write error; it counts only if nothing failed earlier, so the
    // first cause stays in `detail`.
    if (close(fd) != 0 && ok) {
        detail = ErrorText();
        ok = false;
    }
    if (!ok) unlink(temporary.c_str());
    return ok;
}

// Makes the new folder entry itself survive a crash. Best effort: failures are ignored. A bare
// file name has an empty parent path, which means the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

bool ObscuredKey::CryptoReady() {
    // The static runs the start once and remembers a failure too, so the error is logged a single
    // time. sodium_init() returns 1 when already started, hence the test for >= 0.
    static const bool ready = [] {
        if (sodium_init() >= 0) return true;
        Log::Error("storage: libsodium failed to start; obscured values cannot be read or saved");
        return false;
    }();
    return ready;
}

// Each copy wipes its own bytes; sodium_memzero is not optimised away as a plain memset could be.
ObscuredKey::~ObscuredKey() { sodium_memzero(bytes.data(), bytes.size()); }

std::optional<ObscuredKey> ObscuredKey::LoadOrCreate(const std::filesystem::path& file) {
    if (!CryptoReady()) return std::nullopt;

    ObscuredKey key;
    std::string detail;
    ReadOutcome found = ReadKeyFile(file, key.bytes.data(), detail);
    if (found == ReadOutcome::Read) return key;
    if (found == ReadOutcome::Unreadable) {
        Log::Error("storage: obscured key " + file.string() + " cannot be read (" + detail +
                   "); obscured values are unavailable this session");
        return std::nullopt;
    }

    randombytes_buf(key.bytes.data(), key.bytes.size());
    // Beside the target, so link and rename stay within one file system; the process id keeps two
    // running instances apart.
    std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(getpid());
    std::string writeError;
    if (!WriteTemporary(temporary, key.bytes.data(), writeError)) {
        Log::Error("storage: cannot save a new obscured key to " + file.string() + " (" + writeError +
                   "); values saved this session will read as defaults next time");
        // The unsaved key is still returned, so values can be written and read back until the game
        // closes.
        return key;
    }

    if (found == ReadOutcome::Missing) {
        // link() refuses to replace: when two instances start together, the first key to
        // land wins and the other instance adopts it instead of silently overwriting it.
        if (link(temporary.c_str(), file.c_str()) == 0) {
            unlink(temporary.c_str());
            SyncFolder(file.parent_path());
            Log::Info("storage: made a new obscured key at " + file.string());
            return key;
        }
        if (errno == EEXIST) {
            unlink(temporary.c_str());
            // Replaces this instance's random bytes with the key that landed first.
            if (ReadKeyFile(file, key.bytes.data(), detail) == ReadOutcome::Read) return key;
            Log::Error("storage: obscured key " + file.string() + " appeared but is unusable (" + detail + ")");
            return std::nullopt;
        }
        // Some file systems have no hard links; fall through to a plain rename.
    }

    // Also the way for WrongSize, where the target exists and has to be replaced, which link()
    // would refuse.
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        std::string renameError = ErrorText();
        unlink(temporary.c_str());
        Log::Error("storage: cannot save a new obscured key to " + file.string() + " (" + renameError +
                   "); values saved this session will read as defaults next time");
        return key;
    }
    SyncFolder(file.parent_path());
    if (found == ReadOutcome::WrongSize) {
        Log::Warning("storage: obscured key " + file.string() + " was not a key (" + detail +
                     "); made a new one, so values saved with the old key will read as tampered");
    } else {
        Log::Info("storage: made a new obscured key at " + file.string());
    }
    return key;
}

} // namespace ng
