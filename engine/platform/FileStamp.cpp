/*
 * Formats the system time as a fixed-width UTC string, to whole seconds, through strftime.
 */
#include "engine/platform/FileStamp.h"

#include <ctime>

namespace ng {

std::string UtcFileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

} // namespace ng
