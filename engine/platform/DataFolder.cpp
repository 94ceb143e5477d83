#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace ng {
namespace {

struct DataFolderState {
    std::filesystem::path override;
    std::optional<std::filesystem::path> resolved;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// An empty variable counts as unset: shells and launchers often export VAR= to "clear" it.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = FromEnvironment("HOME")) return *home;
    // Services and some sandboxes run without HOME; the password database still knows.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return std::filesystem::path(found->pw_dir);
    }
    return std::filesystem::current_path();
}

std::filesystem::path Resolve() {
    const DataFolderState& state = State();
    if (!state.override.empty()) return state.override;
    if (auto explicitFolder = FromEnvironment("NIGHTGLASS_DATA_DIR")) return *explicitFolder;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored; honouring
    // it would scatter saves into whatever folder the game happened to start in.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "nightglass";
    return HomeFolder() / ".local" / "share" / "nightglass";
}

} // namespace

void DataFolder::SetOverride(std::filesystem::path path) {
    State().override = std::move(path);
    State().resolved.reset();
}

std::filesystem::path DataFolder::Get() {
    DataFolderState& state = State();
    if (!state.resolved) {
        std::filesystem::path folder = Resolve();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::Error("data folder " + folder.string() + " cannot be created: " + error.message());
        }
        state.resolved = std::move(folder);
    }
    return *state.resolved;
}

void DataFolder::Reset() {
    State().override.clear();
    State().resolved.reset();
}

} // namespace ng
