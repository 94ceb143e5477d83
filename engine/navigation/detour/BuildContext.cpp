/*
 * Stores one error message: once firstError holds text, later errors leave it alone, as do other
 * categories.
 */
#include "engine/navigation/detour/BuildContext.h"

namespace ng::detour {

void BuildContext::doLog(rcLogCategory category, const char* message, int length) {
    if (category != RC_LOG_ERROR || !firstError.empty() || !message) return;
    firstError.assign(message, static_cast<size_t>(length > 0 ? length : 0));
}

} // namespace ng::detour
