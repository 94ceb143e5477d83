/*
 * Shows one page by index, hides the others and rewrites the label only when the page changes.
 */
#include "game/progress/StorePages.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace ng {

void StorePages::ShowPage(int page) {
    if (pages.empty()) return;
    // On the last of 12 pages Next asks for 12 and gets 11.
    current = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == current);
    }
    if (pageLabel && labelled != current) {
        labelled = current;
        pageLabel->text = std::to_string(current + 1) + " / " + std::to_string(pages.size());
    }
}

} // namespace ng
