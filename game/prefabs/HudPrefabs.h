#pragma once
// The HUD of a level and the components that run the level's flow around the player.
//
// Hud() builds the root "HUD" (a Canvas) with every widget under a stable name;
// other HUD parts are added under it (GameObject::Find("HUD")). Windows start hidden, so
// GameObject::Find does not see their widgets until they open: FindInHud() looks through
// hidden ones too.
//
// AddRunFlow() adds the fader, the level settings, the pause, the tutorial gate, the
// revive offer and the rewarded videos, wired to the HUD (built first when missing).

#include "engine/core/Scene.h"
#include "engine/render/Color.h"

#include <string>
#include <string_view>

namespace ng {
class Button;
class Canvas;
class RewardedVideoPanel;
class Text;
} // namespace ng

namespace ng::Prefabs {

namespace HudNames {
inline constexpr std::string_view Root = "HUD";
inline constexpr std::string_view BagsStatus = "BagsStatus";
inline constexpr std::string_view EndlessBagsCounter = "EndlessBagsCounter"; // endless mode only
inline constexpr std::string_view Feedback = "Feedback";
inline constexpr std::string_view FeedbackBackground = "FeedbackBackground";
inline constexpr std::string_view MonsterVoice = "MonsterVoice";
inline constexpr std::string_view MonsterVoiceBackground = "MonsterVoiceBackground";
inline constexpr std::string_view Marks = "HudMarks"; // the canvas of the crosshair and the labels, hidden under windows
inline constexpr std::string_view Crosshair = "Crosshair";
inline constexpr std::string_view CrosshairDot = "CrosshairDot"; // shown while something usable is within reach
inline constexpr std::string_view ChaseWarning = "ChaseWarning";
inline constexpr std::string_view PauseButton = "PauseButton";
inline constexpr std::string_view PauseMenu = "PauseMenu";
inline constexpr std::string_view ResumeButton = "ResumeButton";
inline constexpr std::string_view OptionsButton = "PauseOptionsButton"; // shows the options window
inline constexpr std::string_view QuitToMenuButton = "QuitToMenuButton";  // asks first: LeaveRunWindow
inline constexpr std::string_view LeaveRunWindow = "LeaveRunWindow";
inline constexpr std::string_view LeaveRunButton = "LeaveRunButton";
inline constexpr std::string_view StayInRunButton = "StayInRunButton";
inline constexpr std::string_view CancelVisionButton = "CancelVisionButton";
inline constexpr std::string_view ReviveWindow = "ReviveWindow";
inline constexpr std::string_view ReviveWatchButton = "ReviveWatchButton";
inline constexpr std::string_view ReviveCancelButton = "ReviveCancelButton";
inline constexpr std::string_view MoreEyesWindow = "MoreEyesWindow";
inline constexpr std::string_view MoreEyesWatchButton = "MoreEyesWatchButton";
inline constexpr std::string_view MoreEyesCloseButton = "MoreEyesCloseButton";
inline constexpr std::string_view InternetRequiredWindow = "InternetRequiredWindow";
inline constexpr std::string_view InternetRequiredCloseButton = "InternetRequiredCloseButton";
inline constexpr std::string_view VideoPanel = "VideoPanel";
inline constexpr std::string_view VideoCountdown = "VideoCountdown";
inline constexpr std::string_view VideoSkipButton = "VideoSkipButton";
} // namespace HudNames

// The pieces every screen is built of: a bare widget, a line of text, and a window drawn
// over the rest, hidden until its owner opens it; while it shows, the cursor is free and
// the keys move between its buttons.
GameObject* Widget(Scene& scene, GameObject* parent, std::string_view name);
Text* Label(Scene& scene, GameObject* parent, std::string_view name, std::string text = {}, float fontSize = 24);
Canvas* Window(Scene& scene, GameObject* parent, std::string_view name, int sortingOrder, Color backdrop = {0, 0, 0, 0.8f});

GameObject* Hud(Scene& scene);
// A button as the HUD draws them: a dark backdrop that lights up under the pointer, with
// its caption.
Button* HudButton(Scene& scene, GameObject* parent, std::string_view name, std::string caption);
void AddRunFlow(Scene& scene);
// The simulated video's full-screen window with its countdown and skip button, hidden
// until a video plays. The panel that shows it goes on `owner`, which must stay active.
RewardedVideoPanel* RewardedVideoWindow(Scene& scene, GameObject* parent, GameObject* owner);

// The bound key of `action` on the left edge of its HUD button, on the desktop only.
GameObject* KeyBadge(Scene& scene, GameObject* button, int action);

// A widget under the scene's HUD by name, hidden or not; nullptr when there is none.
GameObject* FindInHud(Scene& scene, std::string_view name);
// `object` or a widget below it by name, hidden or not; nullptr when there is none.
GameObject* FindBelow(GameObject* object, std::string_view name);

} // namespace ng::Prefabs
