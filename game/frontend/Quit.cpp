/*
 * Asks the application to quit as soon as the component starts.
 */
#include "game/frontend/Quit.h"

#include "engine/platform/Application.h"

namespace ng {

void Quit::Start() { Application::Quit(); }

} // namespace ng
