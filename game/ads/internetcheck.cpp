#include "game/ads/internetcheck.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace ng {

void internetcheck::Update() {
    GameObject* notice = checkyourConnection.Get();
    if (!notice) return;
    // The answer is cached by the platform, so asking every frame costs nothing.
    const bool offline = !Application::IsInternetReachable();
    if (notice->activeSelf() != offline) notice->SetActive(offline);
}

} // namespace ng
