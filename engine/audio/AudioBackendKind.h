#pragma once

namespace ng {

// Recording for tests and headless runs; OpenAL for the desktop game.
enum class AudioBackendKind { Recording, OpenAL };

} // namespace ng
