/*
 * Joins the localized notes of the listed releases, in table order, into one string and puts it in
 * a text at start.
 */
#include "game/frontend/WhatsNewLog.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace ng {

std::string WhatsNewLog::Notes() {
    std::string notes;
    for (const Release& release : Releases) {
        // Separates before each release but the first, so no blank line trails.
        if (!notes.empty()) notes += "\n\n";
        notes += release.version;
        notes += '\n';
        notes += Localization::Get(release.term);
    }
    return notes;
}

void WhatsNewLog::Start() {
    Text* target = text ? text.Get() : gameObject().GetComponent<Text>();
    if (target) target->text = Notes();
}

} // namespace ng
