#pragma once

namespace ng {

// The raw sound of one part of a recipe. Voice is a glottal buzz (or, with breath, a
// hiss) shaped by formant resonances: humming, moaning and whispering.
enum class Waveform { Sine, Square, Saw, Triangle, WhiteNoise, BrownNoise, Voice };

} // namespace ng
