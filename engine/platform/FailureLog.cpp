/*
 * Filters error logging through a set of kinds already reported, which grows and is never cleared.
 */
#include "engine/platform/FailureLog.h"

#include "engine/core/Log.h"

namespace ng {

bool FailureLog::Report(std::string_view kind, std::string_view line) {
    if (seen.find(kind) != seen.end()) return false;
    seen.emplace(kind);
    Log::Error(std::string(line) + " (further failures of this kind are not logged)");
    return true;
}

} // namespace ng
