/*
 * Turns the JSON form of one sound recipe into a checked SoundRecipe, or refuses it with a message
 * that says where the fault lies. ParseSoundRecipe takes text, has it parsed and hands the
 * document to ReadSoundRecipe, which reads the clip's own fields and then walks the parts through
 * ReadPart. A plain part is appended as it stands, while one with a melody is expanded into a part
 * for each note. The list being filled is passed down by reference, so its size is the running
 * count held against MaxParts. Refusals travel as exceptions, which ParseSoundRecipe turns into
 * its error text.
 */
#include "engine/audio/synth/SoundRecipeReader.h"

#include "engine/audio/synth/SoundRecipeLimits.h"
#include "engine/audio/synth/SoundSynth.h"

#include "engine/platform/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ng {
namespace {

using nlohmann::json;
namespace limits = SoundRecipeLimits;

// A number as a recipe would write it ("0.5", "600", "1e+39"), to a float's precision.
std::string Shown(double value) {
    std::ostringstream text;
    // Seven digits hide the noise of widening a float: 0.95f is 0.949999988 as a double and still
    // prints as 0.95.
    text << std::setprecision(7) << value;
    return text.str();
}

// "600 s", "25000 Hz", "3".
std::string Amount(double value, std::string_view unit) {
    return unit.empty() ? Shown(value) : Shown(value) + " " + std::string(unit);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

// The throw behind this reader's own refusals. Being noreturn, it lets a function such as
// ReadWaveform end on it without returning a value.
[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw std::runtime_error(std::string(where) + ": " + std::string(what));
}

// Run this before reading fields of a nested value. Looking up a key in a JSON value that is no
// object finds nothing, so "envelope": 5 would otherwise pass as an envelope made of defaults.
void OnlyKeys(const json& object, std::string_view where, std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) Fail(where, "unknown field " + Quoted(key));
    }
}

// A value over a limit: "duration asks for 600 s; the limit is 30 s".
[[noreturn]] void OverLimit(std::string_view where, std::string_view what, double value, double limit, std::string_view unit) {
    Fail(where, std::string(what) + " asks for " + Amount(value, unit) + "; the limit is " + Amount(limit, unit));
}

// An absent key gives the fallback, which is not held against low and high. A key written as null
// is present but no number, so it is refused.
float Number(const json& object, std::string_view where, const char* key, float fallback, float low, float high,
             std::string_view unit = {}) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) Fail(where, std::string(key) + " must be a number");
    // Compared as the float it becomes, so 0.95 meets a limit of 0.95f; past a float's
    // range it becomes infinite and is refused.
    const double written = found->get<double>();
    const float value = static_cast<float>(written);
    if (!std::isfinite(value) || value > high) OverLimit(where, key, written, high, unit);
    // For example, a duration of 0 gives "duration is 0 s; it must be at least 0.001 s".
    if (!(value >= low)) Fail(where, std::string(key) + " is " + Amount(written, unit) + "; it must be at least " + Amount(low, unit));
    return value;
}

// Only a non-negative integer counts as unsigned, so -1 and 1.5 are refused. The value is compared
// at 64 bits, because 4294967296 cut to 32 bits first would pass as 0.
uint32_t Seed(const json& seed, std::string_view where) {
    if (!seed.is_number_unsigned() || seed.get<uint64_t>() > UINT32_MAX) {
        Fail(where, "seed must be a whole number from 0 to " + std::to_string(UINT32_MAX));
    }
    return seed.get<uint32_t>();
}

// The wave has no default, unlike a part's other fields. Names match exactly, capitals included.
Waveform ReadWaveform(const json& part, std::string_view where) {
    auto found = part.find("wave");
    if (found == part.end()) Fail(where, "a part needs a \"wave\"");
    if (!found->is_string()) Fail(where, "wave must be text");
    const std::string name = found->get<std::string>();
    static constexpr std::pair<std::string_view, Waveform> names[] = {
        {"sine", Waveform::Sine},        {"square", Waveform::Square},         {"saw", Waveform::Saw},
        {"triangle", Waveform::Triangle}, {"white", Waveform::WhiteNoise},     {"brown", Waveform::BrownNoise},
        {"voice", Waveform::Voice}};
    for (const auto& [text, waveform] : names) {
        if (name == text) return waveform;
    }
    Fail(where, "unknown wave " + Quoted(name));
}

// A field left out keeps the struct's default, so a part without an envelope still gets a 5 ms
// attack and a 20 ms release. Attack and release together may exceed the part's duration;
// EnvelopeShape squeezes them to fit.
Envelope ReadEnvelope(const json& part, std::string_view where) {
    Envelope envelope;
    auto found = part.find("envelope");
    if (found == part.end()) return envelope;
    const std::string at = std::string(where) + ".envelope";
    OnlyKeys(*found, at, {"attack", "decay", "sustain", "release"});
    envelope.attack = Number(*found, at, "attack", envelope.attack, 0, limits::MaxPartSeconds, "s");
    envelope.decay = Number(*found, at, "decay", envelope.decay, 0, limits::MaxPartSeconds, "s");
    envelope.sustain = Number(*found, at, "sustain", envelope.sustain, 0, 1);
    envelope.release = Number(*found, at, "release", envelope.release, 0, limits::MaxPartSeconds, "s");
    return envelope;
}

// Serves vibrato and tremolo alike. The synth goes by depth alone to decide whether to wobble, so
// a rate without a depth changes nothing.
Modulation ReadModulation(const json& part, std::string_view where, const char* key) {
    Modulation modulation;
    auto found = part.find(key);
    if (found == part.end()) return modulation;
    const std::string at = std::string(where) + "." + key;
    OnlyKeys(*found, at, {"rate", "depth"});
    modulation.rate = Number(*found, at, "rate", 0, 0, 100, "Hz");
    modulation.depth = Number(*found, at, "depth", 0, 0, 1);
    return modulation;
}

PartRepeat ReadRepeat(const json& part, std::string_view where) {
    PartRepeat repeat;
    auto found = part.find("repeat");
    if (found == part.end()) return repeat;
    const std::string at = std::string(where) + ".repeat";
    OnlyKeys(*found, at, {"count", "interval", "gainStep", "pitchStep"});
    // Read as a float and cut to a whole number, so 2.9 plays twice. The lower bound of 1 means a
    // part plays at least once.
    repeat.count = static_cast<int>(Number(*found, at, "count", 1, 1, limits::MaxRepeats));
    repeat.interval = Number(*found, at, "interval", 0, 0, limits::MaxClipSeconds, "s");
    repeat.gainStep = Number(*found, at, "gainStep", 1, 0, 4);
    repeat.pitchStep = Number(*found, at, "pitchStep", 1, 0.1f, 10);
    return repeat;
}

// "A4" is 440 Hz; sharps with '#', flats with 'b'.
float NoteFrequency(std::string_view note, std::string_view where) {
    // Indexed by letter from 'A', but counted from C, because an octave number changes at C: B3 is
    // followed by C4.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') Fail(where, Quoted(note) + " is not a note");
    // An accidental may carry this outside 0 to 11, and the sum below still comes out right: Cb4
    // is 12 * 5 - 1 = 59, the same as B3.
    int semitone = semitones[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#') ++semitone, ++at;
    else if (note[at] == 'b') --semitone, ++at;
    // The length is tested first: for "A#", `at` already equals the size, and the later tests
    // would read past the end.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') Fail(where, Quoted(note) + " is not a note");
    // MIDI numbering: A4 is 12 * 5 + 9 = 69, which gives 440 Hz, and C4 is 60, about 261.6 Hz. The
    // highest note, B#8, is 120, about 8372 Hz and so within MaxFrequency.
    const int midi = 12 * (note[at] - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Each repeat multiplies the pitch and the loudness: the last one must stay within limits.
void CheckRepeats(const SoundPart& part, std::string_view where) {
    // A constant factor only rises or only falls, and the first play was checked when its fields
    // were read, so testing the last is enough. 440 Hz doubled over 6 plays ends at 440 * 32 =
    // 14080 Hz and passes; 8 plays would reach 56320 Hz. Doubles are needed, since 63 steps of 10
    // overflow a float.
    const double steps = part.repeat.count - 1;
    const double highest = std::max(part.frequency, part.frequencyEnd) * std::pow(static_cast<double>(part.repeat.pitchStep), steps);
    if (highest > limits::MaxFrequency) OverLimit(where, "its last repeat", highest, limits::MaxFrequency, "Hz");
    const double loudest = part.volume * std::pow(static_cast<double>(part.repeat.gainStep), steps);
    if (loudest > limits::MaxVolume) OverLimit(where, "its last repeat's volume", loudest, limits::MaxVolume, {});
}

// A melody turns one part into a note each: tokens a step apart, "-" holding the note
// before, "." a rest.
void ExpandMelody(const json& melody, const SoundPart& pattern, std::string_view where, std::vector<SoundPart>& into) {
    // With a step of 0.25 and a start of 0, "C4 - . E4" makes C4 at 0 lasting 0.5 s and E4 at 0.75
    // s. Each token moves the time on by one step, whether or not it makes a note; a "-" before
    // the first note therefore acts as a rest.
    const std::string at = std::string(where) + ".melody";
    OnlyKeys(melody, at, {"notes", "step"});
    const float step = Number(melody, at, "step", 0.25f, 0.01f, 10, "s");
    auto notes = melody.find("notes");
    if (notes == melody.end() || !notes->is_string()) Fail(at, "needs \"notes\" as text");
    const std::string& text = notes->get_ref<const std::string&>();
    const size_t first = into.size();
    float time = pattern.start;
    size_t pos = 0;
    while (pos < text.size()) {
        // Only spaces separate tokens, and extra ones take no time. A tab or line break becomes
        // part of a token, which then fails as a note.
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view token(text.data() + pos, end - pos);
        pos = end;
        if (token == "-") {
            // Only this melody's own last note is held, and no longer than a part may last.
            if (into.size() > first) {
                SoundPart& held = into.back();
                held.duration += step;
                if (held.duration > limits::MaxPartSeconds) OverLimit(at, "a held note", held.duration, limits::MaxPartSeconds, "s");
            }
        } else if (token != ".") {
            // Refused at the note over the limit, before the list grows any further.
            if (into.size() >= limits::MaxParts) Fail(at, "has more than " + std::to_string(limits::MaxParts) + " parts and notes");
            // The copy carries over the wave, volume, envelope, filters and repeat. The pattern's
            // duration, frequency and sweep end are replaced, so each note holds a steady pitch.
            SoundPart note = pattern;
            note.start = time;
            note.duration = step;
            note.frequency = NoteFrequency(token, at);
            note.frequencyEnd = 0;
            // Checked again for each note, because its frequency differs from the one the pattern
            // was checked with.
            CheckRepeats(note, at);
            into.push_back(note);
        }
        time += step;
    }
}

void ReadPart(const json& object, std::string_view where, std::vector<SoundPart>& into) {
    OnlyKeys(object, where,
             {"wave", "start", "duration", "volume", "frequency", "frequencyEnd", "sweep", "duty", "envelope",
              "vibrato", "tremolo", "lowPass", "highPass", "repeat", "formants", "formantWidth", "breath", "melody"});
    // Filled completely before anything is appended, since a melody copies it for each of its
    // notes.
    SoundPart part;
    part.waveform = ReadWaveform(object, where);
    part.start = Number(object, where, "start", 0, 0, limits::MaxClipSeconds, "s");
    part.duration = Number(object, where, "duration", part.duration, 0.001f, limits::MaxPartSeconds, "s");
    part.volume = Number(object, where, "volume", 1, 0, limits::MaxVolume);
    // At least 1 Hz, so an exponential sweep has a start it can divide by. An end of 0 is allowed
    // below, as it means no sweep.
    part.frequency = Number(object, where, "frequency", part.frequency, 1, limits::MaxFrequency, "Hz");
    part.frequencyEnd = Number(object, where, "frequencyEnd", 0, 0, limits::MaxFrequency, "Hz");
    if (auto sweep = object.find("sweep"); sweep != object.end()) {
        // A value that is not text equals neither word, so it is refused as well.
        if (*sweep == "linear") part.linearSweep = true;
        else if (*sweep != "exponential") Fail(where, "sweep is \"linear\" or \"exponential\"");
    }
    // Kept off 0 and 1, where the square wave would stay at one level and make no tone.
    part.dutyCycle = Number(object, where, "duty", 0.5f, 0.01f, 0.99f);
    part.envelope = ReadEnvelope(object, where);
    part.vibrato = ReadModulation(object, where, "vibrato");
    part.tremolo = ReadModulation(object, where, "tremolo");
    part.lowPass = Number(object, where, "lowPass", 0, 0, limits::MaxFrequency, "Hz");
    part.highPass = Number(object, where, "highPass", 0, 0, limits::MaxFrequency, "Hz");
    part.repeat = ReadRepeat(object, where);
    CheckRepeats(part, where);
    if (auto formants = object.find("formants"); formants != object.end()) {
        if (!formants->is_array() || formants->size() > limits::MaxFormants) {
            Fail(where, "formants is a list of at most " + std::to_string(limits::MaxFormants) + " frequencies");
        }
        for (const json& formant : *formants) {
            // Anything that is not a number becomes 0 and fails the next test with the same
            // message as a zero or negative frequency.
            const double frequency = formant.is_number() ? formant.get<double>() : 0;
            if (!(frequency > 0)) Fail(where, "a formant is a frequency in Hz above 0");
            if (!std::isfinite(frequency) || frequency > limits::MaxFrequency) OverLimit(where, "a formant", frequency, limits::MaxFrequency, "Hz");
            part.formants.push_back(static_cast<float>(frequency));
        }
    }
    part.formantWidth = Number(object, where, "formantWidth", part.formantWidth, 1, 5000, "Hz");
    part.breath = Number(object, where, "breath", 0, 0, 1);
    if (auto melody = object.find("melody"); melody != object.end()) {
        const size_t before = into.size();
        ExpandMelody(*melody, part, where, into);
        // Reached when the text is empty or holds nothing but rests and holds.
        if (into.size() == before) Fail(where, "the melody has no notes");
    } else {
        // Tested before appending, so the list may reach MaxParts but not pass it. The message
        // names the recipe because notes of earlier melodies count too.
        if (into.size() >= limits::MaxParts) Fail("recipe", "has more than " + std::to_string(limits::MaxParts) + " parts and notes");
        into.push_back(part);
    }
}

// The whole clip: how long it lasts and how much making it costs.
void CheckLength(const SoundRecipe& recipe) {
    const float natural = SoundSynth::NaturalLength(recipe);
    // Only a clip that takes its length from its parts can be too long here. A given length was
    // limited when it was read, and parts running past it are cut.
    if (recipe.length <= 0 && natural > limits::MaxClipSeconds) OverLimit("recipe", "its length", natural, limits::MaxClipSeconds, "s");
    double rendered = 0;
    // Counts whole durations, because RenderPart computes a part in full even when the clip cuts
    // it short. Twenty parts of 5 s played 3 times each come to 300 s and are refused, however
    // much they overlap.
    for (const SoundPart& part : recipe.parts) rendered += static_cast<double>(part.duration) * part.repeat.count;
    if (rendered > limits::MaxRenderedSeconds) OverLimit("recipe", "making it", rendered, limits::MaxRenderedSeconds, "s of sound");
}

} // namespace

SoundRecipe ReadSoundRecipe(const json& object) {
    OnlyKeys(object, "recipe", {"sampleRate", "length", "seed", "gain", "normalize", "echo", "parts"});
    SoundRecipe recipe;
    recipe.sampleRate = static_cast<int>(Number(object, "recipe", "sampleRate", 22050, limits::MinSampleRate, limits::MaxSampleRate, "Hz"));
    recipe.length = Number(object, "recipe", "length", 0, 0, limits::MaxClipSeconds, "s");
    // Not read through Number: a float cannot hold every whole number above 2^24, so neighbouring
    // seeds would become the same.
    if (auto seed = object.find("seed"); seed != object.end()) recipe.seed = Seed(*seed, "recipe");
    recipe.gain = Number(object, "recipe", "gain", 1, 0, 16);
    recipe.normalize = Number(object, "recipe", "normalize", 0, 0, 1);
    if (auto echo = object.find("echo"); echo != object.end()) {
        OnlyKeys(*echo, "recipe.echo", {"delay", "feedback"});
        recipe.echo.delay = Number(*echo, "recipe.echo", "delay", 0, 0, limits::MaxEchoDelay, "s");
        recipe.echo.feedback = Number(*echo, "recipe.echo", "feedback", 0, 0, limits::MaxEchoFeedback);
    }
    auto parts = object.find("parts");
    if (parts == object.end() || !parts->is_array() || parts->empty()) Fail("recipe", "needs a non-empty list of \"parts\"");
    // The index in the message counts from 0, so the second part is "parts[1]".
    for (size_t i = 0; i < parts->size(); ++i) ReadPart((*parts)[i], "parts[" + std::to_string(i) + "]", recipe.parts);
    // Must follow the loop, as both of its sums need the finished list, melodies expanded.
    CheckLength(recipe);
    return recipe;
}

uint32_t ReadSoundSeed(const json& seed, std::string_view where) { return Seed(seed, where); }

// Fails in two ways: ParseJsonText gives no document, having been handed `error` itself, or
// reading the document throws. The catch takes any std::exception, so those of the JSON library
// end up in `error` too.
std::optional<SoundRecipe> ParseSoundRecipe(std::string_view text, std::string& error) {
    try {
        const auto document = ParseJsonText(text, SoundRecipeLimits::MaxNesting, error);
        if (!document) return std::nullopt;
        return ReadSoundRecipe(*document);
    } catch (const std::exception& problem) {
        error = problem.what();
        return std::nullopt;
    }
}

} // namespace ng
