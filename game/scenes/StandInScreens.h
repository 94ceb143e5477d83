#pragma once
// The scenes around a run. The main menu "Menu" (MenuScene), the results "Win" and the
// game over "Over" (ResultScenes) are registered from here; the stops with nothing to
// show ("Outro", "PostGameAd", "MenuLoader", "Loading") forward after a moment: the
// post-game stop into the chosen level when one is being started, else to the results,
// the game over or the menu.
// A scene another part of the game registered already is left alone.

#include <string>

namespace ng {

class SceneManager;

namespace Screens {

inline constexpr const char* StartScreen = "Menu";
inline constexpr const char* FirstLevel = "Mansion";

void RegisterStandIns(SceneManager& scenes);

// Where the post-game stop goes: into the chosen level when one is being started (from
// the menu, play again, the Hospital), else "MenuLoader" after quitting, "Win" after an
// escape or an endless run, "Over" otherwise. Clears the flags it used.
std::string PostGameRoute();

} // namespace Screens

} // namespace ng
