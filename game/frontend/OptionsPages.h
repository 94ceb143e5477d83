#pragma once
// The options window's sections as pages: one shows at a time, chosen by its tab (a
// click, or Return and the gamepad's A on a selected tab) or with the gamepad's shoulder
// buttons. The tab of the page showing is lit.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

#include <vector>

namespace ng {

class Button;
class GameObject;

class OptionsPages : public Component {
public:
    struct Page {
        Handle<Button> tab;
        Handle<GameObject> page;
    };

    std::vector<Page> pages;
    Color tabColor;       // a tab's backdrop
    Color chosenTabColor; // the backdrop of the tab whose page shows

    void Start() override;
    void Update() override;

    void Show(int index);
    int Showing() const { return showing; }

private:
    int showing = 0;
};

} // namespace ng
