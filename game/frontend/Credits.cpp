/*
 * Joins the localized title and credits and writes them into a text once, at start.
 */
#include "game/frontend/Credits.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace ng {

std::string Credits::Content() { return Localization::Get("GameTitle") + "\n" + Localization::Get("CreditsText"); }

void Credits::Start() {
    // With neither text present, nothing is written.
    Text* target = text ? text.Get() : gameObject().GetComponent<Text>();
    if (target) target->text = Content();
}

} // namespace ng
