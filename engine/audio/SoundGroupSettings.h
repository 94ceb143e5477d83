#pragma once

namespace ng {

// What a whole sound group shares.
struct SoundGroupSettings {
    float volume = 1;
    // Sounds of the group that may play at once. When all are busy a new play is refused,
    // unless stealOldest is set (then the oldest sound of the group is cut to make room):
    // refusing suits one-shots that the game retriggers faster than they end (a door
    // banging every frame would otherwise restart endlessly); stealing suits steps.
    int voiceLimit = 4;
    bool stealOldest = false;
    // Music: plays 2D, loops, and is scaled by the playlist volume as well as the master.
    bool playlist = false;
    // Each play picks a playback rate within 1 ± this, for variety between repeats.
    float pitchJitter = 0;
};

} // namespace ng
