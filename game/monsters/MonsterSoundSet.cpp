/*
 * Swaps a monster's sounds into the audio manager and undoes the swap at the next install.
 * Installing first restores what the file-wide record holds, then for each monster gives the voice
 * group its call and loads its sound document. Each step notes the present variation or group
 * settings in that record before changing them, and the undo relies on that order. The record
 * lasts between installs and belongs to one audio manager.
 */
#include "game/monsters/MonsterSoundSet.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/BuiltinSounds.h"
#include "engine/core/Log.h"
#include "game/monsters/MonsterCatalog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ng {

namespace {

using nlohmann::json;

// What a monster's sounds took the place of: put back before the next monster's.
struct Replaced {
    std::string group;
    std::string variation;
    std::optional<SoundVariation> original; // none: the monster brought it in
};

// Everything needed to undo the installs made since the last restore. Both lists are emptied once
// they have been put back.
struct Installed {
    AudioManager* manager = nullptr; // the one the record is about; a new manager starts clean
    std::vector<Replaced> variations;
    std::vector<std::pair<std::string, SoundGroupSettings>> groups; // settings before the first monster's
};

Installed installed;

// Must run before the variation is changed, since it copies what is there now. Only the first call
// for a group and name counts: when two monsters replace the same variation, the second call would
// otherwise save the first monster's sound as the built-in one. A name not found is kept without
// an original, which tells the restore to remove it.
void Remember(const AudioManager& audio, const std::string& group, const std::string& variation) {
    for (const Replaced& seen : installed.variations) {
        if (seen.group == group && seen.variation == variation) return; // the built-in one is kept already
    }
    Replaced entry{group, variation, std::nullopt};
    if (const SoundGroup* found = audio.FindGroup(group)) {
        if (const SoundVariation* original = found->Find(variation)) entry.original = *original;
    }
    installed.variations.push_back(std::move(entry));
}

// Keeps the settings from before the first change, as later calls for the same group find it
// known. A group that does not exist yet has no settings to keep.
void RememberGroup(const AudioManager& audio, const std::string& group) {
    const SoundGroup* found = audio.FindGroup(group);
    if (!found) return;
    const auto known = std::find_if(installed.groups.begin(), installed.groups.end(), [&](const auto& g) { return g.first == group; });
    if (known == installed.groups.end()) installed.groups.emplace_back(group, found->Settings());
}

void PutBackBuiltIn(AudioManager& audio) {
    // Newest first, so a variation replaced twice ends as it was before either.
    for (auto entry = installed.variations.rbegin(); entry != installed.variations.rend(); ++entry) {
        if (entry->original) {
            audio.AddVariation(entry->group, entry->variation, std::move(entry->original->clip), entry->original->settings);
        } else {
            audio.RemoveVariation(entry->group, entry->variation);
        }
    }
    for (const auto& [group, settings] : installed.groups) audio.CreateGroup(group, settings);
    // Cleared so that the next install records afresh; old entries would make Remember skip
    // variations whose clips were moved out above.
    installed.variations.clear();
    installed.groups.clear();
}

// Gives an empty string for a missing key or a value that is not text, so callers test only for
// empty.
std::string TextOf(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The monster's call becomes the whole of its voice group.
void SpeakWithCall(AudioManager& audio, const MonsterRecord& monster, const std::vector<SoundClip>& calls) {
    if (!monster.clips.callClip) return;
    const size_t index = *monster.clips.callClip;
    const SoundGroup* callGroup = index < calls.size() ? audio.FindGroup(calls[index].group) : nullptr;
    const SoundVariation* call = callGroup ? callGroup->Find(calls[index].variation) : nullptr;
    const SoundGroup* voice = audio.FindGroup(monster.voice.group);
    // Checked before anything is removed, so a bad index or an unknown group leaves the voice
    // group whole.
    if (!call || !voice) {
        Log::Warning("monster sounds: " + monster.file + ": no call clip " + std::to_string(index) + " or voice group \"" +
                     monster.voice.group + "\"; it keeps the built-in voice");
        return;
    }
    // The names are copied out first because the next loop removes entries from the very group
    // being listed.
    std::vector<std::string> lines;
    for (const auto& variation : voice->Variations()) lines.push_back(variation->name);
    for (const std::string& line : lines) {
        Remember(audio, monster.voice.group, line);
        audio.RemoveVariation(monster.voice.group, line);
    }
    // If the call's name is new to the group, this records it as brought in, so the restore
    // removes it. If a removed line had the same name, the original saved in the loop above
    // stands.
    Remember(audio, monster.voice.group, call->name);
    audio.AddVariation(monster.voice.group, call->name, call->clip, call->settings);
}

// Walks the document twice: first to remember each variation it names, then to load it.
// Remembering has to come first, because loading overwrites them.
void PutInPlace(AudioManager& audio, const MonsterRecord& monster) {
    const json& sounds = monster.sounds;
    if (!sounds.is_object() || sounds.empty()) return; // sounds as built in
    const auto groups = sounds.find("groups");
    if (groups != sounds.end() && groups->is_array()) {
        for (const json& group : *groups) {
            if (!group.is_object()) continue; // the reader below reports it
            const std::string name = TextOf(group, "name");
            const auto variations = group.find("variations");
            if (name.empty() || variations == group.end() || !variations->is_array()) continue;
            RememberGroup(audio, name);
            for (const json& variation : *variations) {
                // Entries without a usable name are passed over, as there is nothing to look up or
                // restore under.
                if (variation.is_object() && !TextOf(variation, "name").empty()) Remember(audio, name, TextOf(variation, "name"));
            }
        }
    }
    const SoundLoadReport report = LoadSoundDocument(audio, sounds, monster.file + " \"sounds\"");
    if (report.errors > 0) Log::Warning("monster sounds: " + monster.file + ": the sounds above could not be made; the rest play");
}

} // namespace

void MonsterSoundSet::Install(Enemy chosen, const std::vector<SoundClip>& calls) {
    const MonsterCatalog& catalog = MonsterCatalog::Shipped();
    switch (chosen) {
    // Still goes through the full install, so the previous level's monster sounds are put back
    // even though no new ones follow.
    case Enemy::Sandbox: return Install(nullptr, nullptr, calls);
    case Enemy::Custom: return Install(catalog.Find(Enemy::Daruro), nullptr, calls);
    case Enemy::Double: return Install(catalog.Find(Enemy::Daruro), catalog.Find(Enemy::Charlie), calls);
    default: return Install(catalog.Find(chosen), nullptr, calls);
    }
}

void MonsterSoundSet::Install(const MonsterRecord* first, const MonsterRecord* second, const std::vector<SoundClip>& calls) {
    AudioManager* audio = AudioManager::TryCurrent();
    if (!audio) return;
    // A record made for another manager is dropped, not restored: its sounds were never put into
    // this one.
    if (installed.manager != audio) installed = Installed{audio, {}, {}};
    // Done once ahead of the loop; inside it, the second monster would undo the first.
    PutBackBuiltIn(*audio);
    for (const MonsterRecord* monster : {first, second}) {
        if (!monster) continue;
        // The call goes first because it empties the voice group; after the recipes, it would
        // remove the lines they had just added there.
        SpeakWithCall(*audio, *monster, calls);
        PutInPlace(*audio, *monster);
    }
}

} // namespace ng
