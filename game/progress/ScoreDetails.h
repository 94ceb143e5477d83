#pragma once
// The run's details on the results screen: the mode, the difficulty where it applies and
// the double-monster note under one label, and the location's name in a second text.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Enums.h"

#include <string>
#include <string_view>

namespace ng {

class Text;

class ScoreDetails : public Component {
public:
    Handle<Text> label; // "Location:", then the mode and difficulty lines
    Handle<Text> tex;   // the location's name

    void Awake() override;
    void Update() override;

    // The lines of `label` for the session's run.
    static std::string DetailsText();
    // The location's name as the screen writes it; empty for levels that leave it alone.
    static std::string_view LocationName(Level2 level);
};

} // namespace ng
