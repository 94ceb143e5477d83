#pragma once

namespace ng {

// Attack, decay and release in seconds; sustain is a level in [0, 1]. The release ends
// with the part, so a part always fades to silence by its end.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;
};

} // namespace ng
