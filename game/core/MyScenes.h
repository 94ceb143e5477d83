#pragma once
// The names of the scenes of the game's chain. A level's scene is named after its Level
// value ("Mansion", "Hospital", ...). Every layer that loads a scene names it from here.

#include <string_view>

namespace ng::MyScenes {

inline constexpr std::string_view CONSENT = "Consent"; // the first scene of every start
inline constexpr std::string_view MENU = "Menu";
inline constexpr std::string_view INTRO = "Intro";
inline constexpr std::string_view LOADING = "Loading";
inline constexpr std::string_view MENU_LOADER = "MenuLoader";
inline constexpr std::string_view OUTRO = "Outro";
inline constexpr std::string_view WIN = "Win";
inline constexpr std::string_view INTERSTITIAL_AD = "PostGameAd";
inline constexpr std::string_view GAME_OVER = "Over";
inline constexpr std::string_view MANSION = "Mansion";

// The screens of the chain, built in code: a level file may not take one of their names.
inline constexpr std::string_view SCREENS[] = {CONSENT, MENU, INTRO, LOADING, MENU_LOADER, OUTRO, WIN, INTERSTITIAL_AD, GAME_OVER};

} // namespace ng::MyScenes
