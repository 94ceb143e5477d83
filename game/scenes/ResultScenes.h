#pragma once
// The screens at the end of a run: "Win", the results after an escape (or after an endless
// run), and "Over", the game over after a lost one. Each names its widgets so that tests
// and bots can find them (ResultNames).

namespace ng {

class SceneManager;

namespace ResultNames {
inline constexpr const char* Title = "Title";
inline constexpr const char* CurrentTime = "CurrentTime";
inline constexpr const char* BestTime = "BestTime";
inline constexpr const char* EndlessScore = "EndlessScore";
inline constexpr const char* EndlessBestScore = "EndlessBestScore";
inline constexpr const char* NewBest = "NewBest";
inline constexpr const char* FirstWinBonus = "FirstWinBonus";
inline constexpr const char* Location = "Location";
inline constexpr const char* CoinsEarned = "CoinsEarned";
inline constexpr const char* OnlyCoinsLeft = "OnlyCoinsLeft";
inline constexpr const char* YouCanUnlock = "YouCanUnlock";
inline constexpr const char* UnlockNewFeatures = "UnlockNewFeatures";
inline constexpr const char* StoreHintButton = "StoreHintButton";
inline constexpr const char* DoubleCoinsButton = "DoubleCoinsButton";
inline constexpr const char* HospitalUnlockedPanel = "HospitalUnlockedPanel";
inline constexpr const char* ContinueToHospitalButton = "ContinueToHospitalButton";
inline constexpr const char* HospitalLaterButton = "HospitalLaterButton";
inline constexpr const char* PanelNormal = "PanelNormal";
inline constexpr const char* PanelHalloween = "PanelHalloween";
inline constexpr const char* BagsCollected = "BagsCollected";
inline constexpr const char* PlayAgainButton = "PlayAgainButton";
inline constexpr const char* BackToMenuButton = "BackToMenuButton";
inline constexpr const char* GoToStoreButton = "GoToStoreButton";
} // namespace ResultNames

void RegisterResultScenes(SceneManager& scenes);

} // namespace ng
