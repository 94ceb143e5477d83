/*
 * Switches the data folder override around a test, closing storage and the analytics sink before
 * each switch.
 */
#include "tests/support/ScopedDataFolder.h"

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"

#include <fstream>

namespace ng::test {

namespace {
void CloseEverything() {
    Storage::Close();
    AnalyticsSink::Close();
}
} // namespace

ScopedDataFolder::ScopedDataFolder() {
    CloseEverything();
    DataFolder::SetOverride(folder.Path());
}

ScopedDataFolder::~ScopedDataFolder() {
    // The folder member is destroyed after this body, so closing comes before its files are
    // deleted.
    CloseEverything();
    DataFolder::Reset();
}

std::vector<std::string> ScopedDataFolder::AnalyticsLines() const {
    std::vector<std::string> lines;
    // With no log file the open fails and the result is empty.
    std::ifstream file(folder.Path() / "analytics.log");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

} // namespace ng::test
