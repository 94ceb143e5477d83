#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ng::durable {
namespace {

std::string ErrorText() { return std::strerror(errno); }

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t put = write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            return false;
        }
        written += static_cast<size_t>(put);
    }
    return true;
}

// Unique within the process by the counter and across processes by the id; a name left
// by a crashed process with the same id only makes the caller try the next one.
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.string() + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// An unnamed temporary that gets a name only once it is complete and on disk, so a crash
// while writing leaves nothing behind. Empty (with `unsupported` set) where the file system
// or the missing /proc cannot do it; the caller then writes a named temporary instead.
std::optional<std::filesystem::path> PlaceUnnamed(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                                                  bool& unsupported, std::string& error) {
    unsupported = false;
    int fd = open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        error = ErrorText();
        return std::nullopt;
    }
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) {
        error = ErrorText();
        close(fd);
        return std::nullopt;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temporary = TemporaryName(file);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            close(fd);
            return temporary;
        }
        if (errno != EEXIST) break;
    }
    unsupported = errno != EEXIST && errno != EACCES && errno != ENOSPC && errno != EDQUOT && errno != EROFS;
    error = ErrorText();
    close(fd);
    return std::nullopt;
}

std::optional<std::filesystem::path> PlaceNamed(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                                                std::string& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temporary = TemporaryName(file);
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = ErrorText();
            return std::nullopt;
        }
        bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
        if (!ok) error = ErrorText();
        if (close(fd) != 0 && ok) {
            error = ErrorText();
            ok = false;
        }
        if (ok) return temporary;
        unlink(temporary.c_str());
        return std::nullopt;
    }
    error = "no free temporary name";
    return std::nullopt;
}

// Renames without replacing: true, or false with errno EEXIST when the target is taken.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: the check and the rename are then two steps, which
    // only matters if two processes move the same file aside in the same second.
    struct stat existing {};
    if (lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// A writer killed between naming its temporary and renaming it leaves the temporary
// behind. Each write clears those of writers no longer running; the process id in the name
// says whose it is. A busy folder is only partly looked at: this is tidying, not a duty.
void RemoveAbandoned(const std::filesystem::path& file) {
    constexpr int EntryLimit = 4096;
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    std::filesystem::directory_iterator entry(FolderOf(file), error);
    for (int seen = 0; !error && entry != std::filesystem::directory_iterator() && seen < EntryLimit;
         entry.increment(error), ++seen) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        long owner = 0;
        size_t at = prefix.size();
        for (; at < name.size() && name[at] >= '0' && name[at] <= '9' && owner < (1L << 30); ++at) {
            owner = owner * 10 + (name[at] - '0');
        }
        if (at == prefix.size() || at >= name.size() || name[at] != '-' || owner <= 0 || owner == getpid()) continue;
        if (kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        unlink(entry->path().c_str());
    }
}

} // namespace

bool ReplaceWhole(const std::filesystem::path& file, std::span<const unsigned char> bytes, std::string& error) {
    // Remembered, so a machine that cannot name unnamed files does not write every save twice.
    static std::atomic<bool> unnamedWorks{true};
    std::optional<std::filesystem::path> temporary;
    bool unsupported = !unnamedWorks;
    if (unnamedWorks) {
        temporary = PlaceUnnamed(file, bytes, unsupported, error);
        if (unsupported) unnamedWorks = false;
    }
    if (!temporary && unsupported) temporary = PlaceNamed(file, bytes, error);
    if (!temporary) return false;

    if (std::rename(temporary->c_str(), file.c_str()) != 0) {
        error = ErrorText();
        unlink(temporary->c_str());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too. The new file is
    // already in place, so a failure here is not a failed write: the next flush carries it.
    int folder = open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    RemoveAbandoned(file);
    return true;
}

ReadResult ReadBounded(const std::filesystem::path& file, size_t limit) {
    ReadResult result;
    // Non-blocking so that a named pipe in the file's place cannot hang the game before
    // fstat has had a chance to refuse it.
    int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            result.outcome = ReadOutcome::Missing;
        } else if (errno == ELOOP) {
            result.outcome = ReadOutcome::NotRegular;
            result.detail = "a symbolic link";
        } else {
            result.outcome = ReadOutcome::Unreadable;
            result.detail = ErrorText();
        }
        return result;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        result.outcome = ReadOutcome::Unreadable;
        result.detail = ErrorText();
        close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = ReadOutcome::NotRegular;
        result.detail = S_ISDIR(info.st_mode) ? "a folder" : "a special file";
        close(fd);
        return result;
    }
    if (static_cast<uintmax_t>(info.st_size) > limit) {
        result.outcome = ReadOutcome::TooLarge;
        result.detail = std::to_string(info.st_size) + " bytes";
        close(fd);
        return result;
    }
    // One byte over the limit, to notice a file that grew after fstat.
    result.bytes.resize(limit + 1);
    size_t total = 0;
    while (total < result.bytes.size()) {
        ssize_t got = read(fd, result.bytes.data() + total, result.bytes.size() - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.outcome = ReadOutcome::Unreadable;
            result.detail = ErrorText();
            result.bytes.clear();
            close(fd);
            return result;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    close(fd);
    if (total > limit) {
        result.outcome = ReadOutcome::TooLarge;
        result.detail = "more than " + std::to_string(limit) + " bytes";
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(total);
    result.outcome = ReadOutcome::Read;
    return result;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const std::string& suffix,
                                               std::string& error) {
    const std::string base = file.string() + suffix;
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::filesystem::path aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (RenameNoReplace(file, aside)) return aside;
        if (errno != EEXIST) {
            error = ErrorText();
            return std::nullopt;
        }
    }
    error = "every name for the copy is taken";
    return std::nullopt;
}

} // namespace ng::durable
