/*
 * Turns the wanted direction `fadeIn` into one running routine that moves `alpha`, with a painter
 * on each camera found as the fade starts. FadeIn and FadeOut only note the wish and the time;
 * Update compares the wish with `lastFadeIn` and starts the routine. A finished fade-in removes
 * the painters, while a finished fade-out leaves them to hold the screen covered.
 */
#include "game/frontend/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/frontend/ScreenFadeControl.h"

#include <algorithm>

namespace ng {

void ScreenFader::Awake() {
    // A scene with a fader starts covered, so nothing shows before its first fade-in.
    if (!faded) alpha = 1;
    faded = true;
}

void ScreenFader::Start() {
    if (GameObject* found = GameObject::FindWithTag("MainCamera")) camera = Handle<GameObject>(found);
}

void ScreenFader::OnDestroy() { RemovePainters(); }

void ScreenFader::FadeOut(float seconds) {
    if (seconds >= 0) fadeTime = seconds;
    fadeIn = false;
}

void ScreenFader::FadeIn(float seconds) {
    if (seconds >= 0) fadeTime = seconds;
    fadeIn = true;
}

void ScreenFader::Update() {
    // The defaults differ, `fadeIn` true and `lastFadeIn` false, so the first Update starts the
    // opening fade-in by itself.
    if (fadeIn == lastFadeIn) return;
    lastFadeIn = fadeIn;
    // A new direction replaces the running fade; it carries on from the alpha reached.
    StopRoutine(fadeRoutine);
    fading = true;
    AddPainters();
    fadeRoutine = StartRoutine(fadeIn ? RunFadeIn() : RunFadeOut());
}

float ScreenFader::Step() const { return fixedDelta ? fixedStep : Time::deltaTime(); }

Routine ScreenFader::RunFadeIn() {
    if (!faded && alpha <= 0) {
        SetPaintersEnabled(false);
    } else {
        // The clock starts where the current alpha lies: at alpha 0.25 with a `fadeTime` of 2 it
        // starts at 1.5, leaving half a second.
        float elapsed = (1 - alpha) * fadeTime;
        while (elapsed < fadeTime) {
            elapsed += Step();
            // `fadeTime` is read anew at each step and may become 0 during the fade, hence the
            // test before dividing.
            alpha = 1 - std::clamp(fadeTime > 0 ? elapsed / fadeTime : 1.0f, 0.0f, 1.0f);
            co_await EndOfFrame();
        }
        alpha = 0;
        faded = false;
    }
    fading = false;
    RemovePainters();
}

Routine ScreenFader::RunFadeOut() {
    if (faded && alpha >= 1) {
        fading = false;
        co_return;
    }
    // The mirror of the fade-in: alpha 0.25 with a `fadeTime` of 2 starts at 0.5 and leaves 1.5
    // seconds.
    float elapsed = alpha * fadeTime;
    faded = true;
    while (elapsed < fadeTime) {
        elapsed += Step();
        alpha = std::clamp(fadeTime > 0 ? elapsed / fadeTime : 1.0f, 0.0f, 1.0f);
        co_await EndOfFrame();
    }
    alpha = 1;
    fading = false;
}

void ScreenFader::AddPainters() {
    for (Camera* view : FindObjectsOfType<Camera>()) {
        const bool painted = std::any_of(fadeControls.begin(), fadeControls.end(), [&](const Handle<ScreenFadeControl>& control) {
            return control && &control->gameObject() == &view->gameObject();
        });
        // A reversed fade finds painters still in place; a second one on the same camera would
        // darken it twice.
        if (painted) continue;
        auto* control = view->gameObject().AddComponent<ScreenFadeControl>();
        control->fader = this;
        fadeControls.emplace_back(control);
    }
    SetPaintersEnabled(true);
}

void ScreenFader::SetPaintersEnabled(bool on) {
    paintersActive = on;
    for (auto& control : fadeControls) {
        if (control) control->SetEnabled(on);
    }
}

void ScreenFader::RemovePainters() {
    paintersActive = false;
    for (auto& control : fadeControls) {
        if (control) {
            // Unlinked before it is destroyed, so a painter asked for its colour once more answers
            // clear and does not reach the fader.
            control->fader = nullptr;
            Destroy(control.Get());
        }
    }
    fadeControls.clear();
}

} // namespace ng
