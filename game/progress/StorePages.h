#pragma once
// The store's pages, one shown at a time and switched by the previous and next buttons.
// Opening the store shows its starting page, which the item openers set to their item's.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace ng {

class GameObject;
class Text;

class StorePages : public Component {
public:
    std::vector<Handle<GameObject>> pages;
    int startingPage = 0;
    Handle<Text> pageLabel; // "3 / 12"

    void OnEnable() override { ShowPage(startingPage); }

    // A page outside the list shows the nearest one.
    void ShowPage(int page);
    void Next() { ShowPage(current + 1); }
    void Previous() { ShowPage(current - 1); }
    int CurrentPage() const { return current; }

private:
    int current = 0;
    int labelled = -1; // the page the label was last written for
};

} // namespace ng
