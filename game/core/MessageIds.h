/*
 * Gives every message a typed id and lists the same ids in a table that can be searched by number.
 * The payload type is a template argument of the id, so it is known while compiling; CatalogEntry
 * turns it into an ordinary value, which lets ids of different types share one array. FindMessage
 * searches that array and FindMessageName narrows its answer to the name. A new message therefore
 * needs two edits, its id and its line in the catalog.
 */
#pragma once
// The game's messages. The numbers are shared with recorded sessions and tooling, so an id
// keeps its number; numbers that were retired stay unused.

#include "engine/messaging/MessageId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ng::MessageIds {

// The template argument names what travels with the message: nothing, a bool, an int32_t or a
// text. Changing it also changes the payload kind that the catalog reports to tools. The text
// repeats the identifier by hand, so a rename has to touch both.
inline constexpr MessageId<NoPayload> EyePickedUp{1, "EyePickedUp"};
inline constexpr MessageId<NoPayload> EyesCountChanged{2, "EyesCountChanged"};
inline constexpr MessageId<TextPayload> ShowFeedback{3, "ShowFeedback"};
inline constexpr MessageId<NoPayload> BasementKeyTaken{4, "BasementKeyTaken"};
inline constexpr MessageId<bool> EnemyChasingChanged{5, "EnemyChasingChanged"};
inline constexpr MessageId<bool> PauseChanged{6, "PauseChanged"};
inline constexpr MessageId<bool> EnemyVisionChanged{7, "EnemyVisionChanged"};
inline constexpr MessageId<int32_t> PotionCountdownStarted{8, "PotionCountdownStarted"};
inline constexpr MessageId<NoPayload> PotionCountdownFinished{9, "PotionCountdownFinished"};
inline constexpr MessageId<bool> MoneyBagsVisionChanged{10, "MoneyBagsVisionChanged"};
inline constexpr MessageId<bool> LimitedVisionChanged{11, "LimitedVisionChanged"};
inline constexpr MessageId<bool> DrunkChanged{12, "DrunkChanged"};
inline constexpr MessageId<bool> SprintChanged{13, "SprintChanged"};
inline constexpr MessageId<bool> CloakChanged{14, "CloakChanged"};
inline constexpr MessageId<int32_t> PotionPickedUp{15, "PotionPickedUp"};
inline constexpr MessageId<NoPayload> ExtraEyesStarted{16, "ExtraEyesStarted"};
inline constexpr MessageId<NoPayload> PlayerCaught{17, "PlayerCaught"};
inline constexpr MessageId<NoPayload> SafeCodeFound{18, "SafeCodeFound"};
inline constexpr MessageId<NoPayload> MoneyBagPickedUp{19, "MoneyBagPickedUp"};
inline constexpr MessageId<NoPayload> SawTaken{20, "SawTaken"};
inline constexpr MessageId<NoPayload> PumpkinPickedUp{21, "PumpkinPickedUp"};
inline constexpr MessageId<TextPayload> BagsStatusText{22, "BagsStatusText"};
inline constexpr MessageId<int32_t> CoinsChanged{23, "CoinsChanged"};
inline constexpr MessageId<NoPayload> AllEyesCollected{24, "AllEyesCollected"};
inline constexpr MessageId<NoPayload> ActivateEnemy{25, "ActivateEnemy"};
inline constexpr MessageId<NoPayload> PlayerEscaped{26, "PlayerEscaped"};
inline constexpr MessageId<bool> FloorChanged{27, "FloorChanged"};
inline constexpr MessageId<NoPayload> MeatReachedDog{28, "MeatReachedDog"};
inline constexpr MessageId<NoPayload> MeatPickedUp{29, "MeatPickedUp"};
inline constexpr MessageId<NoPayload> MeatLeft{30, "MeatLeft"};
inline constexpr MessageId<TextPayload> DoorTriggered{31, "DoorTriggered"};
// Numbers 32 and 33 are skipped before this one and must not be given to a new message.
inline constexpr MessageId<TextPayload> ProductUnlocked{34, "ProductUnlocked"};
inline constexpr MessageId<NoPayload> MapFound{35, "MapFound"};
inline constexpr MessageId<bool> SocialConnected{36, "SocialConnected"};
inline constexpr MessageId<bool> SocialOptIn{37, "SocialOptIn"};
inline constexpr MessageId<NoPayload> DynamicJoystickChanged{38, "DynamicJoystickChanged"};
inline constexpr MessageId<NoPayload> InputEnabled{39, "InputEnabled"};
inline constexpr MessageId<NoPayload> InputDisabled{40, "InputDisabled"};
inline constexpr MessageId<TextPayload> JournalEntryUnlocked{41, "JournalEntryUnlocked"};
// Number 42 is left out here.
inline constexpr MessageId<NoPayload> LessonStarted{43, "LessonStarted"};
inline constexpr MessageId<NoPayload> BreakStarted{44, "BreakStarted"};
inline constexpr MessageId<TextPayload> MonsterSpeaks{45, "MonsterSpeaks"};
inline constexpr MessageId<int32_t> PortraitClicked{46, "PortraitClicked"};
inline constexpr MessageId<NoPayload> PortraitsReset{47, "PortraitsReset"};
inline constexpr MessageId<NoPayload> StoryObjectA{48, "StoryObjectA"};
inline constexpr MessageId<NoPayload> StoryObjectB{49, "StoryObjectB"};
// Numbers 50 and 51 are left out here.
inline constexpr MessageId<NoPayload> PortraitsSolved{52, "PortraitsSolved"};
inline constexpr MessageId<NoPayload> PlayerRevived{53, "PlayerRevived"};
// Number 54 is left out before this one. The highest number in use is 55, so the next new message
// can take 56.
inline constexpr MessageId<NoPayload> RunContinued{55, "RunContinued"};

} // namespace ng::MessageIds

namespace ng {

// One line of the message listing that tools (traces, recorded-session viewers) read.
struct MessageCatalogEntry {
    // The message's number, which is what FindMessage compares; it is not the entry's position in
    // the catalog.
    int32_t value;
    // Only a view, but the text behind the catalog's entries lasts as long as the program, so
    // entries can be copied freely.
    std::string_view name;
    // The payload type as a run-time value, for readers that have only the number.
    PayloadKind payload;
};

// Drops the payload type from the id and keeps its kind, so the result has the same type for every
// message. A new payload type needs a PayloadTraits kind before an id using it can be listed.
template <typename Payload>
constexpr MessageCatalogEntry CatalogEntry(const MessageId<Payload>& id) {
    return {id.value, id.name, PayloadTraits<Payload>::kind};
}

// The array takes its length from the lines below, so there is no count to update. Nothing ties
// the list to the ids above: one left out here still compiles, but FindMessage then returns
// nothing for it. Because of the skipped numbers, position and number drift apart: DoorTriggered
// is number 31 at index 30, while ProductUnlocked is number 34 at index 31.
inline constexpr std::array MessageCatalog{
    CatalogEntry(MessageIds::EyePickedUp),
    CatalogEntry(MessageIds::EyesCountChanged),
    CatalogEntry(MessageIds::ShowFeedback),
    CatalogEntry(MessageIds::BasementKeyTaken),
    CatalogEntry(MessageIds::EnemyChasingChanged),
    CatalogEntry(MessageIds::PauseChanged),
    CatalogEntry(MessageIds::EnemyVisionChanged),
    CatalogEntry(MessageIds::PotionCountdownStarted),
    CatalogEntry(MessageIds::PotionCountdownFinished),
    CatalogEntry(MessageIds::MoneyBagsVisionChanged),
    CatalogEntry(MessageIds::LimitedVisionChanged),
    CatalogEntry(MessageIds::DrunkChanged),
    CatalogEntry(MessageIds::SprintChanged),
    CatalogEntry(MessageIds::CloakChanged),
    CatalogEntry(MessageIds::PotionPickedUp),
    CatalogEntry(MessageIds::ExtraEyesStarted),
    CatalogEntry(MessageIds::PlayerCaught),
    CatalogEntry(MessageIds::SafeCodeFound),
    CatalogEntry(MessageIds::MoneyBagPickedUp),
    CatalogEntry(MessageIds::SawTaken),
    CatalogEntry(MessageIds::PumpkinPickedUp),
    CatalogEntry(MessageIds::BagsStatusText),
    CatalogEntry(MessageIds::CoinsChanged),
    CatalogEntry(MessageIds::AllEyesCollected),
    CatalogEntry(MessageIds::ActivateEnemy),
    CatalogEntry(MessageIds::PlayerEscaped),
    CatalogEntry(MessageIds::FloorChanged),
    CatalogEntry(MessageIds::MeatReachedDog),
    CatalogEntry(MessageIds::MeatPickedUp),
    CatalogEntry(MessageIds::MeatLeft),
    CatalogEntry(MessageIds::DoorTriggered),
    CatalogEntry(MessageIds::ProductUnlocked),
    CatalogEntry(MessageIds::MapFound),
    CatalogEntry(MessageIds::SocialConnected),
    CatalogEntry(MessageIds::SocialOptIn),
    CatalogEntry(MessageIds::DynamicJoystickChanged),
    CatalogEntry(MessageIds::InputEnabled),
    CatalogEntry(MessageIds::InputDisabled),
    CatalogEntry(MessageIds::JournalEntryUnlocked),
    CatalogEntry(MessageIds::LessonStarted),
    CatalogEntry(MessageIds::BreakStarted),
    CatalogEntry(MessageIds::MonsterSpeaks),
    CatalogEntry(MessageIds::PortraitClicked),
    CatalogEntry(MessageIds::PortraitsReset),
    CatalogEntry(MessageIds::StoryObjectA),
    CatalogEntry(MessageIds::StoryObjectB),
    CatalogEntry(MessageIds::PortraitsSolved),
    CatalogEntry(MessageIds::PlayerRevived),
    CatalogEntry(MessageIds::RunContinued),
};

// Compares numbers one by one instead of indexing, because the numbers have gaps. For 34 it
// returns the ProductUnlocked entry, for 32 nothing. If two entries shared a number, the first one
// listed would be returned.
constexpr std::optional<MessageCatalogEntry> FindMessage(int32_t value) {
    for (const MessageCatalogEntry& entry : MessageCatalog) {
        if (entry.value == value) {
            return entry;
        }
    }
    // Reached for skipped numbers, for zero and negative ones, and for anything above the highest
    // id.
    return std::nullopt;
}

// Keeps an unknown number distinct from a name by returning nothing: 55 gives "RunContinued", 54
// gives an empty optional.
constexpr std::optional<std::string_view> FindMessageName(int32_t value) {
    const auto entry = FindMessage(value);
    if (!entry) {
        return std::nullopt;
    }
    // The local entry ends here, but the view stays valid because it points to the catalog's
    // lasting text.
    return entry->name;
}

} // namespace ng
