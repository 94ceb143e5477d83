#pragma once
// The process-wide record of the menu choices and of the current run. It has no
// instance: every subsystem reads and writes the fields directly. It is never saved as a
// whole; single fields mirror preferences, loaded on first use and written together.

#include "game/core/Enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ng {

struct GameSession {
    // Menu choices
    static inline Mode mode = Mode::STANDARD;
    static inline cam cameraMode = cam::fps;
    static inline charcter character = charcter::male;
    static inline Difficulty difficulty = Difficulty::Normal;
    static inline Enemy enemy = Enemy::Daruro;
    static inline Level level = Level::Mansion;
    static inline Level2 level2 = Level2::Mansion;

    // The run
    static inline int32_t bagsCollectedThisRun = 0;
    static inline int32_t pumpkinCounter = 1;
    static inline float runTime = 0;        // seconds of play when the run ended
    static inline bool eyeUsedThisRun = false;
    static inline int32_t eyesCollectedThisRun = 0;
    static inline bool chasedThisRun = false;
    static inline bool escaped = false;

    // Cached preferences: empty until their first user loads them.
    static inline std::optional<int32_t> currentDay;     // day of the year of the last win
    static inline std::optional<float> musicVolume;
    static inline std::optional<float> sensitivity;
    static inline std::optional<float> brightness;
    static inline std::optional<bool> socialAutoConnect;

    // Flow between scenes
    static inline int32_t playCounter = 0;
    static inline bool showIntro = false;
    static inline bool openStoreOnMenu = false;
    static inline bool fromLevel = false;
    static inline bool quitToMenu = false;

    // Owned items: empty until the menu loads them from the obscured store.
    static inline std::optional<bool> ownsCharlie;
    static inline std::optional<bool> ownsHospital;
    static inline std::optional<bool> ownsEndless;
    static inline std::optional<bool> ownsTrickOrTreat;
    static inline std::optional<bool> ownsDoubleTrouble;
    static inline std::optional<bool> ownsGoodBoy;
    static inline std::optional<bool> ownsForest;
    static inline std::string nextVideo;

    // Accessors over their preference: the first read loads it, a write stores both.
    static bool dynamicJoystickEnabled();
    static void SetDynamicJoystickEnabled(bool value);
    static bool tutorialFinished();
    static void SetTutorialFinished(bool value);

    // The cached options, loaded from their preference on first use (clamped into their
    // SettingRanges, so a hand-edited value never reaches the game).
    static float MusicVolume();
    static float Sensitivity();
    static float Brightness();
    static bool SocialAutoConnect();
    static int32_t CurrentDay();

    // Reads what the session takes from the stores when the application starts.
    static void LoadAtAppStart();
    // Back to the values of a fresh process (tests, a new profile).
    static void Reset();

private:
    static inline std::optional<bool> dynamicJoystickCache;
    static inline std::optional<bool> tutorialFinishedCache;
};

} // namespace ng
