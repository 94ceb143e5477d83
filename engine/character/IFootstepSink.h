#pragma once
// Where the controller's footsteps go when the game wants more than one sound group (a
// step that depends on the floor, a bot counting its steps). Without one, steps play from
// the controller's footstep group through the audio manager.

namespace ng {

class Transform;

class IFootstepSink {
public:
    virtual ~IFootstepSink() = default;
    // `volume` already carries the active states' loudness.
    virtual void PlayFootstep(Transform& feet, float volume) = 0;
};

} // namespace ng
