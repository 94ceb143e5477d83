#pragma once
// Switches a menu between its main panel and one of its sub-panels: a sub-panel replaces
// the main panel and brings up the back button; back returns to the main panel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>

namespace ng {

class NewMenu : public Component {
public:
    static constexpr int SubPanelCount = 4;

    Handle<GameObject> mainPanel;
    std::array<Handle<GameObject>, SubPanelCount> subPanels;
    Handle<GameObject> backButton;

    // Shows sub-panel t (0 to 3) in place of the main panel; any other number changes nothing.
    void change(int t);
    void back();
};

} // namespace ng
