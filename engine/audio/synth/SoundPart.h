#pragma once

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Modulation.h"
#include "engine/audio/synth/PartRepeat.h"
#include "engine/audio/synth/Waveform.h"

#include <vector>

namespace ng {

// One layer of a recipe, placed at an offset in the clip.
struct SoundPart {
    Waveform waveform = Waveform::Sine;
    float start = 0;        // seconds from the clip's start
    float duration = 0.5f;  // seconds
    float volume = 1;
    float frequency = 440;     // Hz at the start (the buzz's pitch for a voice)
    float frequencyEnd = 0;    // Hz at the end; 0 keeps the start frequency
    bool linearSweep = false;  // sweeps are exponential (even in pitch) unless asked
    float dutyCycle = 0.5f;    // square wave: the high part of each period
    Envelope envelope;
    Modulation vibrato;
    Modulation tremolo;
    float lowPass = 0;   // one-pole cut-off in Hz; 0 is off
    float highPass = 0;  // one-pole cut-off in Hz; 0 is off
    PartRepeat repeat;
    // Voice only: resonance centres in Hz, their common bandwidth, and how much of the
    // source is breath (noise) instead of buzz: 0 hums, 1 whispers.
    std::vector<float> formants;
    float formantWidth = 100;
    float breath = 0;
};

} // namespace ng
