/*
 * Keeps one lazily made Storage in a function-local static that Current() fills and Close()
 * empties, and answers the one-time question about changes that will not be kept.
 */
#include "engine/platform/Storage.h"

#include "engine/platform/DataFolder.h"

#include <memory>

namespace ng {
namespace {

std::unique_ptr<Storage>& CurrentStorage() {
    static std::unique_ptr<Storage> storage;
    return storage;
}

} // namespace

// Both stores are given the database, so it must be built first.
Storage::Storage(const std::filesystem::path& folder)
    : database(folder / DatabaseFileName), preferences(database), obscured(database, folder / KeyFileName) {}

Storage& Storage::Current() {
    auto& storage = CurrentStorage();
    if (!storage) storage = std::make_unique<Storage>(DataFolder::Get());
    return *storage;
}

bool Storage::TakeChangesNotKeptNotice() {
    if (noticeTaken || database.IsPersistent()) return false;
    noticeTaken = true;
    return true;
}

void Storage::Close() { CurrentStorage().reset(); }

} // namespace ng
