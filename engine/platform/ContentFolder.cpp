/*
 * Chooses the content folder and lists the files of one extension in a folder the caller names.
 * The two jobs are independent: List does not consult Get or the override. Filesystem errors met
 * while listing end up as text in the result, beside whatever was found before them.
 */
#include "engine/platform/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#ifndef NIGHTGLASS_SOURCE_CONTENT_DIR
#error "NIGHTGLASS_SOURCE_CONTENT_DIR must be defined by the build"
#endif

namespace ng {
namespace {

// An empty path stands for no override.
std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

// Why an entry is no file to read, or nothing for a regular file.
std::optional<std::string> NotRegular(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    const std::filesystem::file_type type = entry.symlink_status(error).type();
    if (error) return "it cannot be looked at (" + error.message() + ")";
    switch (type) {
    case std::filesystem::file_type::regular: return std::nullopt;
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::symlink: return "a symbolic link";
    case std::filesystem::file_type::fifo: return "a named pipe";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    case std::filesystem::file_type::socket: return "a socket";
    default: return "not a file";
    }
}

} // namespace

ContentListing ContentFolder::List(const std::filesystem::path& folder, std::string_view extension) {
    ContentListing listing;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // A failed open or a failed step sets the error and ends the loop, keeping the entries already
    // collected.
    for (int seen = 0; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Entries of every extension count. Exactly 4096 are listed without complaint; the 4097th
        // stops the loop.
        if (++seen > MaxEntries) {
            listing.error = "more than " + std::to_string(MaxEntries) + " entries; the limit is " + std::to_string(MaxEntries) +
                            ", the rest is not looked at";
            break;
        }
        // The match is exact on the last extension: "a.json" fits ".json", "a.JSON" and
        // "a.json.bak" do not. Testing it first keeps unrelated entries out of the skipped list.
        if (entry->path().extension() != extension) continue;
        if (auto why = NotRegular(*entry)) {
            listing.skipped.emplace_back(entry->path(), std::move(*why));
        } else {
            listing.files.push_back(entry->path());
        }
    }
    // Stopping at the limit leaves this error clear, so the limit message survives.
    if (error) listing.error = error.message();
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.skipped.begin(), listing.skipped.end());
    return listing;
}

void ContentFolder::SetOverride(std::filesystem::path path) { Override() = std::move(path); }

std::filesystem::path ContentFolder::Get() {
    // Worked out afresh on each call, so a changed override applies at once.
    if (!Override().empty()) return Override();
    const char* fromEnvironment = std::getenv("NIGHTGLASS_CONTENT_DIR");
    if (fromEnvironment && *fromEnvironment) return std::filesystem::path(fromEnvironment);
    return std::filesystem::path(NIGHTGLASS_SOURCE_CONTENT_DIR);
}

} // namespace ng
