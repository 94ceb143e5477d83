#pragma once
// The full-screen fade of a level. A scene with a fader starts covered and fades in on
// its first frame. Other components flip `fadeIn` (false: fade to black, true: fade from
// black) or call FadeOut/FadeIn; the fader reacts on its next frame. The renderer draws
// one screen-covering quad in `CurrentColor()` on top of every camera while `Alpha()` > 0.

#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/core/CustomSingleton.h"

#include <vector>

namespace ng {

class ScreenFadeControl;

class ScreenFader : public CustomSingleton<ScreenFader> {
public:
    bool fadeIn = true;          // the wanted direction; a change starts a fade
    float fadeTime = 2;          // seconds of one fade
    Color fadeColor = Color::Black();
    bool faded = false;          // the screen is (or is becoming) covered
    bool lastFadeIn = false;     // the direction of the fade last started
    bool fixedDelta = true;      // advance by the fixed step instead of the frame time
    float fixedStep = 1.0f / 60; // the engine's fixed step

    // Fades to black over `seconds` (the fader's `fadeTime` when negative).
    void FadeOut(float seconds = -1);
    // Fades from black over `seconds` (the fader's `fadeTime` when negative).
    void FadeIn(float seconds = -1);

    float Alpha() const { return alpha; }          // 0 clear .. 1 fully covered
    Color CurrentColor() const { return {fadeColor.r, fadeColor.g, fadeColor.b, alpha}; }
    bool IsFading() const { return fading; }
    // The painters are drawn (a fade-out is running or holds the screen black).
    bool PaintersActive() const { return paintersActive; }

    GameObject* playerCamera() const { return camera.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine RunFadeIn();
    Routine RunFadeOut();
    float Step() const;
    void AddPainters();
    void SetPaintersEnabled(bool on);
    void RemovePainters();

    std::vector<Handle<ScreenFadeControl>> fadeControls;
    Handle<GameObject> camera;
    float alpha = 0;
    bool fading = false;
    bool paintersActive = false;
    RoutineHandle fadeRoutine;
};

} // namespace ng
