/*
 * Turns JSON descriptions of sounds into groups and synthesised clips held by an AudioManager. The
 * entry points share one path: reading a document creates its groups straight away and queues its
 * variations, one synthesis pass then renders the queue on several threads, and finally the
 * calling thread hands the clips to the manager in queue order. The helper threads work on the
 * queue alone and never touch the manager. Bad input is thrown as an exception and caught at the
 * variation, group or file it belongs to, so whatever else was readable still loads. One
 * SoundLoadReport collects counts and errors along the way.
 */
#include "engine/audio/BuiltinSounds.h"

#include "engine/audio/synth/SoundRecipeLimits.h"
#include "engine/audio/synth/SoundRecipeReader.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ng {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Gives a variation a repeatable seed from its names alone, so its sound does not change with load
// order or with what else is loaded.
uint32_t NameSeed(std::string_view group, std::string_view variation) {
    uint32_t hash = 2166136261u; // FNV-1a
    auto mix = [&](std::string_view text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give another hash on such platforms.
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    };
    mix(group);
    // The separator keeps the boundary between the names in the hash: "ab" with "c" hashes "ab/c",
    // while "a" with "bc" hashes "a/bc".
    mix("/");
    mix(variation);
    return hash;
}

// A missing key, a value that is not a string and an empty string are all refused with the same
// message; `where` names the owner in it.
std::string Text(const json& object, const char* key, std::string_view where) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(std::string(where) + " needs a \"" + key + "\" text");
    }
    return found->get<std::string>();
}

// Only an absent key yields the fallback. A present value of the wrong type throws, so "volume":
// "2" is reported instead of quietly becoming the default. The bool case has to come first because
// bool also counts as an integral type.
template <typename T>
T Value(const json& object, const char* key, T fallback) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw std::runtime_error(std::string(key) + " must be true or false");
    } else if (!found->is_number()) {
        throw std::runtime_error(std::string(key) + " must be a number");
    } else if constexpr (std::is_integral_v<T>) {
        // Read wide and brought into the type's range: 1e20 is no int to convert.
        const double wide = found->get<double>();
        // NaN would pass through the clamp unchanged, and converting it to an integer is
        // undefined.
        if (!std::isfinite(wide)) throw std::runtime_error(std::string(key) + " must be a finite number");
        // A fraction is cut toward zero, so 2.9 becomes 2, and 1e20 read as a 32-bit int becomes
        // 2147483647.
        return static_cast<T>(std::clamp(wide, static_cast<double>(std::numeric_limits<T>::min()),
                                         static_cast<double>(std::numeric_limits<T>::max())));
    }
    return found->get<T>();
}

// Refusing unknown fields makes a misspelt one, such as "voicelimit", an error; otherwise the
// setting would silently keep its default.
void CheckKeys(const json& object, std::string_view where, std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) throw std::runtime_error(std::string(where) + " must be an object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw std::runtime_error(std::string(where) + ": unknown field \"" + key + "\"");
        }
    }
}

// Out-of-range numbers are pulled to the nearest bound and not reported: a voiceLimit of 0 becomes
// 1 and one of 500 becomes 64.
SoundGroupSettings ReadGroupSettings(const json& group) {
    SoundGroupSettings settings;
    settings.volume = std::clamp(Value(group, "volume", settings.volume), 0.0f, 4.0f);
    settings.voiceLimit = std::clamp(Value(group, "voiceLimit", settings.voiceLimit), 1, 64);
    settings.stealOldest = Value(group, "stealOldest", settings.stealOldest);
    settings.playlist = Value(group, "playlist", settings.playlist);
    settings.pitchJitter = std::clamp(Value(group, "pitchJitter", settings.pitchJitter), 0.0f, 0.5f);
    return settings;
}

// A variation read and waiting for its samples.
struct PendingVariation {
    std::string group;
    std::string name;
    SoundRecipe recipe;
    VariationSettings settings;
    // Empty until Synthesise fills it; Register then moves it into the manager.
    AudioClip clip;
};

// Reads one file: groups are created at once, variations queued for synthesis. The
// clips of one file, and of one load, hold at most so many samples together
// (SoundRecipeLimits.h); a variation past that is refused before it is made.
class FileLoader {
public:
    FileLoader(AudioManager& audio, std::string source, SoundLoadReport& totals, std::vector<PendingVariation>& queue,
               size_t& samplesLeft)
        : manager(audio), file(std::move(source)), report(totals), pending(queue), loadSamplesLeft(samplesLeft) {}

    void Load() {
        ++report.files;
        std::string error;
        const auto document =
            ReadJsonFile(file, SoundRecipeLimits::MaxFileBytes, SoundRecipeLimits::MaxNesting, error);
        if (!document) return Error(error);
        LoadDocument(*document);
    }

    // Every entry is read here; nothing of `document` is kept.
    void LoadDocument(const json& document) {
        try {
            CheckKeys(document, "the file", {"recipes", "groups"});
            if (auto shared = document.find("recipes"); shared != document.end()) {
                if (!shared->is_object()) throw std::runtime_error("\"recipes\" must be an object of named recipes");
                // Points into `document`, so it may be followed only while this call runs.
                recipes = &*shared;
            }
            const auto groups = document.find("groups");
            if (groups == document.end() || !groups->is_array()) throw std::runtime_error("needs a list of \"groups\"");
            // LoadGroup catches its own errors, so a bad group does not stop the ones after it.
            for (const json& group : *groups) LoadGroup(group);
        } catch (const std::exception& error) {
            Error(error.what());
        }
    }

private:
    void Error(std::string_view what) {
        ++report.errors;
        Log::Error("audio: " + file + ": " + std::string(what));
    }

    void LoadGroup(const json& group) {
        std::string name;
        try {
            name = Text(group, "name", "a group");
            CheckKeys(group, "group \"" + name + "\"",
                      {"name", "volume", "voiceLimit", "stealOldest", "playlist", "pitchJitter", "variations"});
            // Settings and the variations list are checked before CreateGroup, so a group refused
            // here leaves the manager as it was. Once created, the group stays even if each of its
            // variations fails.
            const SoundGroupSettings settings = ReadGroupSettings(group);
            const auto variations = group.find("variations");
            if (variations == group.end() || !variations->is_array() || variations->empty()) {
                throw std::runtime_error("group \"" + name + "\" needs a non-empty list of \"variations\"");
            }
            if (manager.CreateGroup(name, settings)) ++report.groups;
            std::set<std::string> seen;
            for (const json& variation : *variations) LoadVariation(name, variation, seen);
        } catch (const std::exception& error) {
            Error(error.what());
        }
    }

    void LoadVariation(const std::string& group, const json& variation, std::set<std::string>& seen) {
        // Declared outside the try so the handler can name the variation; it is still empty there
        // if reading the name was what failed.
        std::string name;
        try {
            name = Text(variation, "name", "a variation of group \"" + group + "\"");
            CheckKeys(variation, "variation", {"name", "recipe", "seed", "volume", "pitch", "loop"});
            // Covers this one group entry. The name is taken before the recipe is read, so a
            // second entry is refused even when the first one failed.
            if (!seen.insert(name).second) throw std::runtime_error("appears twice");
            const json& recipeJson = RecipeOf(variation);
            SoundRecipe recipe = ReadSoundRecipe(recipeJson);
            // The variation's own seed wins, then the recipe's, then one hashed from the names.
            // Variations sharing a seedless recipe therefore each get a seed from their own name.
            if (auto seed = variation.find("seed"); seed != variation.end()) {
                recipe.seed = ReadSoundSeed(*seed, "variation");
            } else if (!recipeJson.contains("seed")) recipe.seed = NameSeed(group, name);
            Spend(SoundSynth::SampleCount(recipe));
            VariationSettings settings;
            settings.volume = std::clamp(Value(variation, "volume", settings.volume), 0.0f, 4.0f);
            settings.pitch = std::clamp(Value(variation, "pitch", settings.pitch), 0.1f, 10.0f);
            settings.loop = Value(variation, "loop", settings.loop);
            pending.push_back(PendingVariation{group, name, std::move(recipe), settings, {}});
        } catch (const std::exception& error) {
            Error("group \"" + group + "\", variation \"" + name + "\": " + error.what());
        }
    }

    const json& RecipeOf(const json& variation) const {
        auto found = variation.find("recipe");
        if (found == variation.end()) throw std::runtime_error("needs a \"recipe\"");
        // An inline recipe is used as it stands; a string is looked up among the file's shared
        // recipes. The lookup goes one level deep, and the returned reference lives as long as the
        // document.
        if (!found->is_string()) return *found;
        const std::string& name = found->get_ref<const std::string&>();
        auto shared = recipes ? recipes->find(name) : json::const_iterator{};
        // The null test must come first: without shared recipes there is no end iterator to
        // compare with.
        if (!recipes || shared == recipes->end()) throw std::runtime_error("no shared recipe \"" + name + "\"");
        return *shared;
    }

    // A shared recipe named by thousands of variations would otherwise make thousands of clips.
    void Spend(size_t samples) {
        using namespace SoundRecipeLimits;
        // fileSamples never exceeds the limit, so the subtraction cannot wrap, whereas adding a
        // huge `samples` could. Both limits are tested before either count changes, so a refused
        // clip costs nothing: with a limit of 100 and 90 used, a clip of 20 is refused and a later
        // one of 10 still fits.
        if (samples > MaxFileSamples - fileSamples) {
            throw std::runtime_error("its clip would bring the file's clips to " + std::to_string(fileSamples + samples) +
                                     " samples; the limit is " + std::to_string(MaxFileSamples) + " samples");
        }
        if (samples > loadSamplesLeft) {
            throw std::runtime_error("its clip would bring the sounds made together past " + std::to_string(MaxBuiltinSamples) +
                                     " samples, their limit");
        }
        fileSamples += samples;
        loadSamplesLeft -= samples;
    }

    AudioManager& manager;
    std::string file; // named in log lines
    SoundLoadReport& report;
    std::vector<PendingVariation>& pending;
    const json* recipes = nullptr; // the document's shared recipes
    size_t fileSamples = 0;        // what this file's clips hold so far
    size_t& loadSamplesLeft;       // what the clips of every file of this load may still hold
};

// Every clip is independent of the others and fixed by its recipe, so they are made on
// all cores; the result is the same as making them one after another.
// A backend that keeps no samples has each clip's let go as soon as it is made, so they
// never all stand in memory at once.
void Synthesise(std::vector<PendingVariation>& pending, bool keepSamples) {
    // hardware_concurrency may report 0, hence the floor of 1. Three clips on 16 cores give 3
    // workers, two helpers and the calling thread; an empty queue gives 0 and starts no helper.
    const size_t workers = std::min<size_t>({std::max(std::thread::hardware_concurrency(), 1u), pending.size(), 8});
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment gives each index to one thread, so elements are written without a
        // lock. The vector must not grow or shrink meanwhile.
        for (size_t i = next++; i < pending.size(); i = next++) {
            pending[i].clip = SoundSynth::Render(pending[i].recipe);
            if (!keepSamples) pending[i].clip.DropSamples();
        }
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
    // The helpers hold references to this function's locals, so they must end before it returns.
    for (std::thread& helper : helpers) helper.join();
}

void Register(AudioManager& manager, std::vector<PendingVariation>& pending, SoundLoadReport& report) {
    Synthesise(pending, manager.Backend().KeepsSamples());
    for (PendingVariation& variation : pending) {
        // Runs in queue order, so when two files name the same group and variation the later one
        // replaces the earlier.
        manager.AddVariation(variation.group, variation.name, std::move(variation.clip), variation.settings);
        ++report.variations;
    }
}

// One file read from disk, or one document held in memory when `document` is given.
SoundLoadReport LoadOne(AudioManager& manager, std::string source, const json* document) {
    const auto started = Clock::now();
    SoundLoadReport report;
    std::vector<PendingVariation> pending;
    // Equal to the per-file limit, so for a single file both counts run in step and the per-file
    // test in Spend is the one that trips.
    size_t samplesLeft = SoundRecipeLimits::MaxFileSamples;
    FileLoader loader(manager, std::move(source), report, pending, samplesLeft);
    if (document) {
        loader.LoadDocument(*document);
    } else {
        loader.Load();
    }
    Register(manager, pending, report);
    report.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    return report;
}

} // namespace

SoundLoadReport LoadSoundFile(AudioManager& manager, const std::filesystem::path& file) {
    return LoadOne(manager, file.string(), nullptr);
}

// `source` serves only as the name in log lines here; nothing is read from disk.
SoundLoadReport LoadSoundDocument(AudioManager& manager, const nlohmann::json& document, std::string_view source) {
    return LoadOne(manager, std::string(source), &document);
}

SoundLoadReport LoadBuiltinSounds(AudioManager& manager) {
    const auto started = Clock::now();
    SoundLoadReport report;
    const std::filesystem::path folder = ContentFolder::Get() / "sounds";
    // Sorted: the same order, and so the same result, everywhere.
    const ContentListing listing = ContentFolder::List(folder, ".json");
    for (const auto& [path, why] : listing.skipped) {
        Log::Error("audio: " + path.string() + " is not a regular file (" + why + "); skipped");
        ++report.errors;
    }
    // Loading carries on after this with whatever files were listed, possibly none, and still
    // returns a report.
    if (!listing.error.empty()) {
        Log::Error("audio: no sound recipes at " + folder.string() + " (" + listing.error + ")");
        ++report.errors;
    }
    const std::vector<std::filesystem::path>& files = listing.files;
    std::vector<PendingVariation> pending;
    size_t samplesLeft = SoundRecipeLimits::MaxBuiltinSamples;
    // A new loader per file starts its sample count and shared recipes afresh, while the queue,
    // the report and samplesLeft carry over. Queued entries own their data, so they outlive the
    // loader and its document.
    for (const auto& file : files) FileLoader(manager, file.string(), report, pending, samplesLeft).Load();
    Register(manager, pending, report);
    report.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    Log::Info("audio: " + std::to_string(report.groups) + " sound groups, " + std::to_string(report.variations) +
              " variations made in " + std::to_string(static_cast<int>(report.milliseconds + 0.5)) + " ms");
    return report;
}

} // namespace ng
