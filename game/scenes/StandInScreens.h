#pragma once
// The screens around a run until the real menus exist. "Menu" is a start screen with the
// title, Play (the Mansion) and Quit; "Win" and "Over" say how the run ended and go on to
// the menu; the stops with nothing to show ("Outro", "PostGameAd", "MenuLoader") forward
// after a moment: the post-game stop to "Win" after an escape and to the menu otherwise.
// A scene another part of the game registered already is left alone.

namespace ng {

class SceneManager;

namespace Screens {

inline constexpr const char* StartScreen = "Menu";
inline constexpr const char* FirstLevel = "Mansion";

void RegisterStandIns(SceneManager& scenes);

} // namespace Screens

} // namespace ng
