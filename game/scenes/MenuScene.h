#pragma once
// The main menu, "Menu": the title; Play, which opens the level selection; the options,
// the release notes and the credits; the coin balance; the daily streak with its blinking
// icon and its window; the coin store; the second store; the coin video; the game's
// social pages, the version and Quit, which asks first. MenuContentWindow opens the
// windows one at a time. Its managers (ChooseLevelManager, MenuContentWindow,
// CoinsManager, StreakManager, TimeCheating, EncryptedValuesManager, StoreManager, Store,
// AdsInitializer, RewardedAdsManager, GameManager) are objects of those names. Windows
// start hidden: FindInMenu() looks through hidden ones.

#include <string_view>

namespace ng {

class GameObject;
class Scene;
class SceneManager;

namespace MenuNames {
inline constexpr std::string_view Root = "MainMenu";
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view PlayButton = "PlayButton";
inline constexpr std::string_view QuitButton = "QuitButton";
inline constexpr std::string_view OptionsButton = "OptionsButton";
inline constexpr std::string_view WhatsNewButton = "WhatsNewButton";
inline constexpr std::string_view CreditsButton = "CreditsButton";
inline constexpr std::string_view FacebookButton = "FacebookButton";
inline constexpr std::string_view VkButton = "VkButton";
inline constexpr std::string_view Version = "ApplicationVersion";
// Shown on the first visit of the menu when this session's changes cannot be saved.
inline constexpr std::string_view StorageNotice = "StorageNotice";
inline constexpr std::string_view CoinBalance = "CoinBalance";
inline constexpr std::string_view StreakButton = "StreakButton";
inline constexpr std::string_view StreakIcon = "StreakIcon";
inline constexpr std::string_view StreakCounter = "StreakCounter";
inline constexpr std::string_view StoreButton = "StoreButton";
inline constexpr std::string_view CoinsButton = "CoinsButton";
inline constexpr std::string_view GemsButton = "GemsButton";

inline constexpr std::string_view StreakWindow = "StreakWindow";
inline constexpr std::string_view StreakWindowCounter = "StreakWindowCounter";
inline constexpr std::string_view StreakReward = "StreakReward";
inline constexpr std::string_view StreakSuccess = "StreakSuccess";
inline constexpr std::string_view StreakFail = "StreakFail";
inline constexpr std::string_view StreakCloseButton = "StreakCloseButton";

inline constexpr std::string_view StoreWindow = "StoreWindow";
inline constexpr std::string_view StoreBalance = "StoreBalance";
inline constexpr std::string_view StorePreviousButton = "StorePreviousButton";
inline constexpr std::string_view StoreNextButton = "StoreNextButton";
inline constexpr std::string_view StorePageLabel = "StorePageLabel";
inline constexpr std::string_view StoreCloseButton = "StoreCloseButton";
inline constexpr std::string_view StoreError = "StoreError";
// A store row's parts are named after its product id: "RatRow", "RatPadlock", "RatUnlocked",
// "RatBuyWithCoins"; the pages are "StorePage1" and on.
inline constexpr std::string_view RowSuffix = "Row";
inline constexpr std::string_view PadlockSuffix = "Padlock";
inline constexpr std::string_view UnlockedSuffix = "Unlocked";
inline constexpr std::string_view BuyWithCoinsSuffix = "BuyWithCoins";

inline constexpr std::string_view SecondStoreWindow = "SecondStoreWindow";
inline constexpr std::string_view GemsBalance = "GemsBalance";
inline constexpr std::string_view GemsCounter = "GemsCounter";
inline constexpr std::string_view GemsVideoButton = "GemsVideoButton";
inline constexpr std::string_view GemsLater = "GemsLater";
inline constexpr std::string_view GemsError = "GemsError";
inline constexpr std::string_view GemsCloseButton = "GemsCloseButton";

inline constexpr std::string_view CoinsWindow = "CoinsWindow";
inline constexpr std::string_view CoinsNextVideo = "CoinsNextVideo";
inline constexpr std::string_view CoinsWatchButton = "CoinsWatchButton";
inline constexpr std::string_view CoinsCloseButton = "CoinsCloseButton";
inline constexpr std::string_view QuitConfirmation = "QuitConfirmation";
inline constexpr std::string_view QuitQuestion = "QuitQuestion";
inline constexpr std::string_view QuitYesButton = "QuitYesButton";
inline constexpr std::string_view QuitNoButton = "QuitNoButton";
inline constexpr std::string_view WhatsNewWindow = "WhatsNewWindow";
inline constexpr std::string_view WhatsNewCloseButton = "WhatsNewCloseButton";
inline constexpr std::string_view CreditsWindow = "CreditsWindow";
inline constexpr std::string_view CreditsCloseButton = "CreditsCloseButton";

inline constexpr std::string_view ChooseLevelWindow = "ChooseLevelWindow";
inline constexpr std::string_view ChooseLevelBackButton = "ChooseLevelBackButton";
inline constexpr std::string_view ChooseLevelPlayButton = "ChooseLevelPlayButton";
inline constexpr std::string_view UnlockInStoreButton = "UnlockInStoreButton";
inline constexpr std::string_view ChooseLevelHint = "ChooseLevelHint";
inline constexpr std::string_view DifficultySelect = "DifficultySelect";
// Each strip has its buttons "<strip>Previous" and "<strip>Next", and its cells
// "<strip>Cell0" and on.
inline constexpr std::string_view LevelStrip = "LevelStrip";
inline constexpr std::string_view EnemyStrip = "EnemyStrip";
inline constexpr std::string_view ModeStrip = "ModeStrip";
inline constexpr std::string_view DifficultyStrip = "DifficultyStrip";
} // namespace MenuNames

void RegisterMenuScene(SceneManager& scenes);
void BuildMenuScene(Scene& scene);

// A widget of the menu by name, hidden or not; nullptr when there is none.
GameObject* FindInMenu(Scene& scene, std::string_view name);

} // namespace ng
