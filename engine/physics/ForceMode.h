#pragma once

namespace ng {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,          // newtons, over the next step (mass matters)
    Acceleration,   // metres per second squared, over the next step (mass ignored)
    Impulse,        // newton-seconds, at once (mass matters)
    VelocityChange, // metres per second, at once (mass ignored)
};

} // namespace ng
