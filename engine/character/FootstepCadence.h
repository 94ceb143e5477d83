#pragma once
// The footstep part of the first-person controller: a step falls every stride of ground
// covered while on the ground and walking; none while standing, sliding or in the air.

namespace ng {

struct ControllerEffects;

class FootstepCadence {
public:
    float strideLength = 0.8f; // metres between steps at walking pace
    float minimumSpeed = 0.2f; // slower than this is standing, not walking (metres per second)

    // Adds the flat ground covered this frame; true when a step lands on it.
    bool Advance(float distance, float speed, bool grounded, const ControllerEffects& effects);
    // The next step comes a full stride from here.
    void Reset() { travelled = 0; }
    float Travelled() const { return travelled; }

private:
    float travelled = 0;
};

} // namespace ng
