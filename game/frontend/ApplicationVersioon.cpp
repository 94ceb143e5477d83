/*
 * Writes the version once at start into the linked text, or else the object's own; with neither it
 * does nothing.
 */
#include "game/frontend/ApplicationVersioon.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

#include <string>

namespace ng {

void ApplicationVersioon::Start() {
    Text* target = text ? text.Get() : gameObject().GetComponent<Text>();
    if (target) target->text = std::string(Application::Version());
}

} // namespace ng
