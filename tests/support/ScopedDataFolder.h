#pragma once
// Points the game's data folder at a fresh temporary folder for one test, with the stores
// and the analytics log opened anew there, and puts everything back afterwards.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ng::test {

class ScopedDataFolder {
public:
    ScopedDataFolder();
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    const std::filesystem::path& Path() const { return folder.Path(); }
    // Every line of the analytics log written so far.
    std::vector<std::string> AnalyticsLines() const;

private:
    TempFolder folder;
};

} // namespace ng::test
