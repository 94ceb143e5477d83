#pragma once
// Names under which the game keeps its settings and progress, and the values a fresh
// install starts from. These strings are what earlier installs saved under: changing one
// loses that setting for every existing player.

#include "game/core/Enums.h"
#include "game/core/JournalEntryId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ng::PreferenceKeys {

inline constexpr std::string_view MusicVolume = "musicVolume";
inline constexpr std::string_view Sensitivity = "sensitivity";
inline constexpr std::string_view Brightness = "brightness";
inline constexpr std::string_view DynamicJoystickEnabled = "dynamicJoystickEnabled";
// Desktop look options, kept apart from the phone's so that their defaults change nothing.
inline constexpr std::string_view InvertY = "invertY";
inline constexpr std::string_view FieldOfView = "fieldOfView";
// More desktop options: a master volume over the shared music and sound volume, the
// display mode, and one key binding per action (see KeyBindingKey).
inline constexpr std::string_view MasterVolume = "masterVolume";
inline constexpr std::string_view Fullscreen = "fullscreen";
inline constexpr std::string_view Vsync = "vsync";
// The picture's cost: the 3D view's share of the window and the quality preset's name.
inline constexpr std::string_view RenderScale = "renderScale";
inline constexpr std::string_view Quality = "quality";
inline constexpr std::string_view TutorialFinished = "TUTORIAL_FINISHED";
inline constexpr std::string_view SocialNetworks = "SOCIAL_NETWORKS";
inline constexpr std::string_view PlayCounter = "PLAY_COUNTER";
inline constexpr std::string_view LastWinDay = "LAST_WIN_DAY";
inline constexpr std::string_view EndlessBestScore = "ENDLESS_BEST_SCORE";
inline constexpr std::string_view Streak = "STREAK";
inline constexpr std::string_view LastLaunchDay = "LAST_LAUNCH_DAY";
inline constexpr std::string_view LastTimePlay = "LAST_TIME_PLAY";
inline constexpr std::string_view Persistent = "Persistent";
inline constexpr std::string_view GdprConsent = "GDPRConsentAppodeal";
inline constexpr std::string_view GdprFirst = "GDPRfirst";
inline constexpr std::string_view LocationPermissionAsked = "LOCATION_PERMISSION_ASKED";
inline constexpr std::string_view CohortDate = "COHORTDT";
inline constexpr std::string_view CohortId = "COHORTID";
inline constexpr std::string_view DownloadUrl = "theurl";
inline constexpr std::string_view DownloadVersion = "thever";

// "key_" followed by the action's name ("key_Use"); it holds the key's name ("E").
std::string KeyBindingKey(std::string_view action);

// "journal_" followed by the entry's name; empty for a number that names no entry, so
// that bad ids never end up sharing one made-up key.
std::string JournalKey(JournalEntryId entry);

// The best escape time's key for the combination; Sandbox runs keep their own times under
// the same key with "_SANDBOX" after it. Empty when the level has no best time.
std::optional<std::string> BestTimeKey(Difficulty difficulty, Level level, Enemy enemy);

} // namespace ng::PreferenceKeys

namespace ng::PreferenceDefaults {

inline constexpr float MusicVolume = 1.0f;
inline constexpr float Sensitivity = 5.0f;
inline constexpr float Brightness = 0.5f;
inline constexpr bool DynamicJoystickEnabled = false;
inline constexpr bool InvertY = false;
inline constexpr float FieldOfView = 60.0f; // degrees, vertical: the camera's own default
inline constexpr float MasterVolume = 1.0f;
inline constexpr bool Fullscreen = true;
inline constexpr bool Vsync = true;
inline constexpr float RenderScale = 1.0f;
inline constexpr std::string_view Quality = "high"; // the preset's name
inline constexpr bool TutorialFinished = false;
inline constexpr bool SocialNetworks = true;
inline constexpr int32_t PlayCounter = 0;
inline constexpr int32_t LastWinDay = 0;
inline constexpr int32_t EndlessBestScore = 0;
// Seconds; any real escape beats it.
inline constexpr float BestTime = 9999.0f;
inline constexpr int32_t Streak = 0;
inline constexpr int32_t LastLaunchDay = 0;
inline constexpr int32_t Persistent = 0;
inline constexpr int32_t GdprFirst = 0;

} // namespace ng::PreferenceDefaults

// Values kept in the obscured store, where a player editing the save file cannot simply
// raise them.
namespace ng::ObscuredKeys {

inline constexpr std::string_view Coins = "COINS";
inline constexpr std::string_view NextVideo = "NEXT_VIDEO";
inline constexpr std::string_view PlayingFirstTime = "PLAYING_FIRST_TIME";
inline constexpr std::string_view EnemyCharlie = "ENEMY_CHARLIE";
inline constexpr std::string_view HospitalLevel = "HOSPITAL_LEVEL";
inline constexpr std::string_view ModeEndless = "MODE_ENDLESS";
inline constexpr std::string_view ModeTrickOrTreat = "MODE_TRICK_OR_TREAT";
inline constexpr std::string_view ModeDoubleEnemy = "MODE_DOUBLE_ENEMY";
inline constexpr std::string_view Dog = "DOG";
inline constexpr std::string_view Forest = "Forest";

inline constexpr int32_t CoinsDefault = 0;
inline constexpr int32_t PlayingFirstTimeDefault = 1;

// An owned item is recorded under its key once the store reports its product bought.
struct OwnedProduct {
    std::string_view key;
    std::string_view productId;
};

inline constexpr std::array<OwnedProduct, 6> OwnedProducts{{
    {EnemyCharlie, "charlie"},
    {HospitalLevel, "nightglass.hospital"},
    {ModeEndless, "endless"},
    {ModeTrickOrTreat, "trickortreat"},
    {ModeDoubleEnemy, "doubleenemy"},
    {Dog, "dog"},
}};

// The key recording ownership of a bought product; empty for products the game does not sell.
constexpr std::optional<std::string_view> KeyForProduct(std::string_view productId) {
    for (const OwnedProduct& product : OwnedProducts) {
        if (product.productId == productId) {
            return product.key;
        }
    }
    return std::nullopt;
}

} // namespace ng::ObscuredKeys
