#pragma once
// The scene chain, from the first scene of every start to a level and back: the consent
// question "Consent", the story's introduction "Intro", the menu loader "MenuLoader", the
// main menu "Menu", the level loading screen "Loading", the stop "PostGameAd", the levels,
// the story's ending "Outro", the results "Win" and the game over "Over". The widgets that
// tests, bots and the simulator press are named here (FlowNames).

#include <string_view>

namespace ng {

class SceneManager;

namespace FlowNames {
inline constexpr std::string_view ConsentWindow = "ConsentWindow";
inline constexpr std::string_view ConsentAgreeButton = "ConsentAgreeButton";
inline constexpr std::string_view ConsentDisagreeButton = "ConsentDisagreeButton";
inline constexpr std::string_view PrivacyPolicyButton = "PrivacyPolicyButton";

inline constexpr std::string_view ChatContinueButton = "ChatContinueButton";
inline constexpr std::string_view TapToContinue = "TapToContinue";
inline constexpr std::string_view MansionChat = "MansionChat";
inline constexpr std::string_view HospitalChat = "HospitalChat";
inline constexpr std::string_view DaruroChat = "DaruroChat";
inline constexpr std::string_view CharlieChat = "CharlieChat";
inline constexpr std::string_view GoodBoyChat = "GoodBoyChat";

inline constexpr std::string_view MenuLoaderBar = "MenuLoaderBar";
inline constexpr std::string_view MenuLoaderPercent = "MenuLoaderPercent";

inline constexpr std::string_view ObjectivesPanel = "ObjectivesPanel";
inline constexpr std::string_view ObjectivesMoneyBags = "ObjectivesMoneyBags";
inline constexpr std::string_view ControlsPanel = "ControlsPanel";
inline constexpr std::string_view TouchControlsPanel = "TouchControlsPanel";
inline constexpr std::string_view LoadingBar = "LoadingBar";
inline constexpr std::string_view PleaseWait = "PleaseWait";
inline constexpr std::string_view LoadingContinueButton = "LoadingContinueButton";
inline constexpr std::string_view Tip = "Tip";

inline constexpr std::string_view StopObjective = "StopObjective";
inline constexpr std::string_view LoadingPanel = "LoadingPanel";
inline constexpr std::string_view HouseAdsPanel = "HouseAdsPanel";
inline constexpr std::string_view PostGameContinueButton = "PostGameContinueButton";
} // namespace FlowNames

namespace Screens {

// Registers every scene of the chain with its builder; the level scenes are those of the
// level catalog, read here when nobody has registered them yet.
void RegisterAll(SceneManager& scenes);

} // namespace Screens

} // namespace ng
