#include "engine/audio/synth/SoundRecipeReader.h"

#include "engine/audio/synth/SoundSynth.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ng {
namespace {

using nlohmann::json;

constexpr size_t MaxParts = 256;

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw std::runtime_error(std::string(where) + ": " + std::string(what));
}

void OnlyKeys(const json& object, std::string_view where, std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) Fail(where, "unknown field " + Quoted(key));
    }
}

float Number(const json& object, std::string_view where, const char* key, float fallback, float low, float high) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) Fail(where, std::string(key) + " must be a number");
    const float value = found->get<float>();
    if (!(value >= low && value <= high)) {
        Fail(where, std::string(key) + " = " + std::to_string(value) + " is outside [" + std::to_string(low) + ", " +
                        std::to_string(high) + "]");
    }
    return value;
}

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

Envelope ReadEnvelope(const json& part, std::string_view where) {
    Envelope envelope;
    auto found = part.find("envelope");
    if (found == part.end()) return envelope;
    const std::string at = std::string(where) + ".envelope";
    OnlyKeys(*found, at, {"attack", "decay", "sustain", "release"});
    envelope.attack = Number(*found, at, "attack", envelope.attack, 0, 30);
    envelope.decay = Number(*found, at, "decay", envelope.decay, 0, 30);
    envelope.sustain = Number(*found, at, "sustain", envelope.sustain, 0, 1);
    envelope.release = Number(*found, at, "release", envelope.release, 0, 30);
    return envelope;
}

Modulation ReadModulation(const json& part, std::string_view where, const char* key) {
    Modulation modulation;
    auto found = part.find(key);
    if (found == part.end()) return modulation;
    const std::string at = std::string(where) + "." + key;
    OnlyKeys(*found, at, {"rate", "depth"});
    modulation.rate = Number(*found, at, "rate", 0, 0, 100);
    modulation.depth = Number(*found, at, "depth", 0, 0, 1);
    return modulation;
}

PartRepeat ReadRepeat(const json& part, std::string_view where) {
    PartRepeat repeat;
    auto found = part.find("repeat");
    if (found == part.end()) return repeat;
    const std::string at = std::string(where) + ".repeat";
    OnlyKeys(*found, at, {"count", "interval", "gainStep", "pitchStep"});
    repeat.count = static_cast<int>(Number(*found, at, "count", 1, 1, 64));
    repeat.interval = Number(*found, at, "interval", 0, 0, SoundSynth::MaxLength);
    repeat.gainStep = Number(*found, at, "gainStep", 1, 0, 4);
    repeat.pitchStep = Number(*found, at, "pitchStep", 1, 0.1f, 10);
    return repeat;
}

// "A4" is 440 Hz; sharps with '#', flats with 'b'.
float NoteFrequency(std::string_view note, std::string_view where) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') Fail(where, Quoted(note) + " is not a note");
    int semitone = semitones[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#') ++semitone, ++at;
    else if (note[at] == 'b') --semitone, ++at;
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') Fail(where, Quoted(note) + " is not a note");
    const int midi = 12 * (note[at] - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// A melody turns one part into a note each: tokens a step apart, "-" holding the note
// before, "." a rest.
void ExpandMelody(const json& melody, const SoundPart& pattern, std::string_view where, std::vector<SoundPart>& into) {
    const std::string at = std::string(where) + ".melody";
    OnlyKeys(melody, at, {"notes", "step"});
    const float step = Number(melody, at, "step", 0.25f, 0.01f, 10);
    auto notes = melody.find("notes");
    if (notes == melody.end() || !notes->is_string()) Fail(at, "needs \"notes\" as text");
    const std::string& text = notes->get_ref<const std::string&>();
    float time = pattern.start;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view token(text.data() + pos, end - pos);
        pos = end;
        if (token == "-") {
            if (!into.empty()) into.back().duration += step;
        } else if (token != ".") {
            SoundPart note = pattern;
            note.start = time;
            note.duration = step;
            note.frequency = NoteFrequency(token, at);
            note.frequencyEnd = 0;
            into.push_back(note);
        }
        time += step;
    }
}

void ReadPart(const json& object, std::string_view where, std::vector<SoundPart>& into) {
    OnlyKeys(object, where,
             {"wave", "start", "duration", "volume", "frequency", "frequencyEnd", "sweep", "duty", "envelope",
              "vibrato", "tremolo", "lowPass", "highPass", "repeat", "formants", "formantWidth", "breath", "melody"});
    SoundPart part;
    part.waveform = ReadWaveform(object, where);
    part.start = Number(object, where, "start", 0, 0, SoundSynth::MaxLength);
    part.duration = Number(object, where, "duration", part.duration, 0.001f, SoundSynth::MaxLength);
    part.volume = Number(object, where, "volume", 1, 0, 4);
    part.frequency = Number(object, where, "frequency", part.frequency, 1, 20000);
    part.frequencyEnd = Number(object, where, "frequencyEnd", 0, 0, 20000);
    if (auto sweep = object.find("sweep"); sweep != object.end()) {
        if (*sweep == "linear") part.linearSweep = true;
        else if (*sweep != "exponential") Fail(where, "sweep is \"linear\" or \"exponential\"");
    }
    part.dutyCycle = Number(object, where, "duty", 0.5f, 0.01f, 0.99f);
    part.envelope = ReadEnvelope(object, where);
    part.vibrato = ReadModulation(object, where, "vibrato");
    part.tremolo = ReadModulation(object, where, "tremolo");
    part.lowPass = Number(object, where, "lowPass", 0, 0, 20000);
    part.highPass = Number(object, where, "highPass", 0, 0, 20000);
    part.repeat = ReadRepeat(object, where);
    if (auto formants = object.find("formants"); formants != object.end()) {
        if (!formants->is_array() || formants->size() > 8) Fail(where, "formants is a list of at most 8 frequencies");
        for (const json& formant : *formants) {
            if (!formant.is_number() || formant.get<float>() <= 0) Fail(where, "a formant is a frequency in Hz");
            part.formants.push_back(formant.get<float>());
        }
    }
    part.formantWidth = Number(object, where, "formantWidth", part.formantWidth, 1, 5000);
    part.breath = Number(object, where, "breath", 0, 0, 1);
    if (auto melody = object.find("melody"); melody != object.end()) {
        const size_t before = into.size();
        ExpandMelody(*melody, part, where, into);
        if (into.size() == before) Fail(where, "the melody has no notes");
    } else {
        into.push_back(part);
    }
}

} // namespace

SoundRecipe ReadSoundRecipe(const json& object) {
    OnlyKeys(object, "recipe", {"sampleRate", "length", "seed", "gain", "normalize", "echo", "parts"});
    SoundRecipe recipe;
    recipe.sampleRate = static_cast<int>(Number(object, "recipe", "sampleRate", 22050, 8000, 48000));
    recipe.length = Number(object, "recipe", "length", 0, 0, SoundSynth::MaxLength);
    if (auto seed = object.find("seed"); seed != object.end()) {
        if (!seed->is_number_unsigned()) Fail("recipe", "seed must be a whole number of zero or more");
        recipe.seed = seed->get<uint32_t>();
    }
    recipe.gain = Number(object, "recipe", "gain", 1, 0, 16);
    recipe.normalize = Number(object, "recipe", "normalize", 0, 0, 1);
    if (auto echo = object.find("echo"); echo != object.end()) {
        OnlyKeys(*echo, "recipe.echo", {"delay", "feedback"});
        recipe.echo.delay = Number(*echo, "recipe.echo", "delay", 0, 0, 2);
        recipe.echo.feedback = Number(*echo, "recipe.echo", "feedback", 0, 0, 0.95f);
    }
    auto parts = object.find("parts");
    if (parts == object.end() || !parts->is_array() || parts->empty()) Fail("recipe", "needs a non-empty list of \"parts\"");
    for (size_t i = 0; i < parts->size(); ++i) ReadPart((*parts)[i], "parts[" + std::to_string(i) + "]", recipe.parts);
    if (recipe.parts.size() > MaxParts) Fail("recipe", "has more than " + std::to_string(MaxParts) + " parts and notes");
    return recipe;
}

} // namespace ng
