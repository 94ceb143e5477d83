#pragma once
// What a sound recipe, and a file of them, may ask for. A recipe over one of these is
// refused with a line naming the limit and the sound stays silent (or keeps the built-in
// one); nothing is allocated or computed beyond them. The game's own sounds use a small
// part of each: the longest clip lasts 8 s, the busiest file makes 1.5 million samples.

#include <cstddef>

namespace ng::SoundRecipeLimits {

constexpr float MaxClipSeconds = 30;      // one clip, from its start to its end
constexpr float MaxPartSeconds = 30;      // one part or note, holds included
constexpr size_t MaxParts = 256;          // parts and melody notes of one recipe
constexpr int MaxRepeats = 64;            // plays of one part
// Seconds of parts a recipe makes, every repeat counted: the work of making it.
constexpr float MaxRenderedSeconds = 240;
constexpr int MinSampleRate = 8000;
constexpr int MaxSampleRate = 48000;
constexpr float MaxFrequency = 20000;     // Hz, any part at any repeat, formants too
constexpr float MaxVolume = 4;            // a part's loudness, at any repeat
constexpr size_t MaxFormants = 8;
constexpr float MaxEchoDelay = 2;         // seconds
constexpr float MaxEchoFeedback = 0.95f;  // below 1, so the echo dies away

// A file of recipes: its size on disk, how deep its JSON may nest (each copy of a
// document walks it recursively), and the samples all its clips may hold together
// (4 bytes each: 8 million is 32 MB).
constexpr size_t MaxFileBytes = 1024 * 1024;
constexpr size_t MaxNesting = 32;
constexpr size_t MaxFileSamples = 8'000'000;
// Every file of the game's own sounds together.
constexpr size_t MaxBuiltinSamples = 32'000'000;

} // namespace ng::SoundRecipeLimits
