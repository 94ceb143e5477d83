#pragma once
// An audio source on a scene object: the clip it holds, a named variation of one of the
// audio manager's sound groups, and where that plays. The level's set-up hands clips to
// sources; whoever owns a source decides when it sounds. A source falls silent when its
// object is switched off.

#include "engine/audio/VoiceId.h"
#include "engine/core/Component.h"

#include <string>

namespace ng {

// A built-in sound by its group and variation; an empty group is no clip at all.
struct SoundClip {
    std::string group;
    std::string variation;

    bool Empty() const { return group.empty(); }
    bool operator==(const SoundClip&) const = default;
};

class SoundSource : public Component {
public:
    SoundClip clip;
    float volume = 1;
    // Follows its object through the level; off: heard in the head, as a voice of one's own.
    bool spatial = true;

    // Starts the clip (a looping one keeps going until stopped); false when there is no
    // clip or nothing could play it.
    bool Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    VoiceId voice;
};

} // namespace ng
