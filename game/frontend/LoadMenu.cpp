/*
 * Starts the menu's load once, then polls it each frame and redraws the bar and percentage when
 * progress has risen.
 */
#include "game/frontend/LoadMenu.h"

#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MyScenes.h"

#include <string>

namespace ng {

void ShowProgress(float progress, Image* bar, Text* label) {
    if (bar) bar->fillAmount = progress;
    // The cast drops the fraction, so 0.456 shows as 45.
    if (label) label->text = Localization::Format("ProgressPercent", {{"percent", std::to_string(static_cast<int>(progress * 100))}});
}

void LoadMenu::Start() { async = SceneManager::Current().LoadSceneAsync(MyScenes::MENU); }

void LoadMenu::Update() {
    if (!async || async->isDone()) return;
    const float progress = async->progress();
    // lastProgress starts at 0, so nothing is drawn until progress exceeds it.
    if (progress <= lastProgress) return;
    ShowProgress(progress, image.Get(), label.Get());
    lastProgress = progress;
}

} // namespace ng
