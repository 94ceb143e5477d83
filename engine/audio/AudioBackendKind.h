#pragma once

namespace ng {

// Recording for tests and headless runs; OpenAL for the desktop game; Timing for the
// simulator's long runs: voices play for their clips' lengths as with Recording, but
// nothing is logged and no samples are kept once a clip is made.
enum class AudioBackendKind { Recording, OpenAL, Timing };

} // namespace ng
