#pragma once
// The tutorial gate of a level. The first level marks the tutorial as finished before
// it asks whether to play it, so no tip opens in a level any more; components created
// earlier in the first level of a fresh install still see it pending.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <vector>

namespace ng {

class GameObject;

class TutorialManager : public CustomSingleton<TutorialManager> {
public:
    std::vector<Handle<GameObject>> tipPanels; // eye, map, journal, movement, interaction
    bool isTipOpen = false;

    static bool ShouldPlayTutorial();

    void Start() override;
    void CloseTip();
    bool IsOpen() const { return isTipOpen; }

private:
    void OpenFirstTip();
};

} // namespace ng
