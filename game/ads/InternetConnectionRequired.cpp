#include "game/ads/InternetConnectionRequired.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "game/ads/WindowToggle.h"

namespace ng {

void InternetConnectionRequired::Start() {
    if (!internetConnectionCanvas) internetConnectionCanvas = Handle<Canvas>(gameObject().GetComponent<Canvas>());
    // The connectivity guard's answer: asking it now has the machine's network looked at
    // early, before a feature needs to know.
    Application::IsInternetReachable();
}

void InternetConnectionRequired::ShowWindow() {
    SetWindowShown(internetConnectionCanvas.Get(), *this, true);
    isWindowOpen = true;
}

void InternetConnectionRequired::CloseWindow() {
    SetWindowShown(internetConnectionCanvas.Get(), *this, false);
    isWindowOpen = false;
}

} // namespace ng
