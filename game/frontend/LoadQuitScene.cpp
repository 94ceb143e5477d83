/*
 * Passes a button press on to the application's quit call.
 */
#include "game/frontend/LoadQuitScene.h"

#include "engine/platform/Application.h"

namespace ng {

void LoadQuitScene::Quit() { Application::Quit(); }

} // namespace ng
