/*
 * Connects a journal entry with its stored flag, its localized texts and the effects of finding
 * it. IsUnlocked and Unlock derive the key from the same entry id; an empty key reads as locked.
 */
#include "game/core/JournalData.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "game/core/MessageIds.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

#if __has_include("engine/audio/AudioManager.h")
#include "engine/audio/AudioManager.h"
// Lets the file build without the audio header; unlocking then makes no sound.
#define NG_JOURNAL_HAS_AUDIO 1
#endif

namespace ng {

JournalData JournalData::ForEntry(JournalEntryId id) {
    const std::string name(ToString(id));
    return JournalData(id, name + "_short", name + "_long", name);
}

bool JournalData::IsUnlocked() const {
    const std::string key = PreferenceKeys::JournalKey(entryId);
    return !key.empty() && PlayerPrefz::GetBool(key, false);
}

void JournalData::Unlock() const {
    const std::string key = PreferenceKeys::JournalKey(entryId);
    if (key.empty()) return; // a number naming no entry has nothing to store
    // Stored before the message goes out, so an observer that asks IsUnlocked already gets the new
    // state.
    PlayerPrefz::SetBool(key, true);
    Messenger::Post(MessageIds::JournalEntryUnlocked, ToString(entryId));
#ifdef NG_JOURNAL_HAS_AUDIO
    // Without audio or a player only the sound is skipped.
    if (AudioManager* audio = AudioManager::TryCurrent()) {
        if (GameObject* player = GameObject::FindWithTag("Player")) {
            audio->PlaySound3DAtTransform("fx", player->transform(), 0.5f, "paper");
        }
    }
#endif
}

std::string JournalData::GetShortText() const { return Localization::Get(shortContent); }
std::string JournalData::GetLongText() const { return Localization::Get(longContent); }

} // namespace ng
