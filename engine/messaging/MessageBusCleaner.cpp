/*
 * Silences the whole global bus when the component is destroyed.
 */
#include "engine/messaging/MessageBusCleaner.h"

#include "engine/messaging/MessageBus.h"

namespace ng {

void MessageBusCleaner::OnDestroy() { MessageBus::Global().ClearAllMessageTables(); }

} // namespace ng
