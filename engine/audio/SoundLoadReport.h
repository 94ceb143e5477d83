#pragma once

namespace ng {

// What loading sound recipes did.
struct SoundLoadReport {
    int files = 0;
    int groups = 0;
    int variations = 0;
    int errors = 0;            // entries (or whole files) skipped, each logged
    double milliseconds = 0;   // reading and synthesis together
};

} // namespace ng
