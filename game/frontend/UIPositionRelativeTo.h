#pragma once
// Puts a widget on an edge of another one, e.g. a key's badge on a button's bottom edge.
// At start it hides its image, waits two frames for the interface to settle, then moves
// its pivot to the reference's centre with x taken from the reference's left or right edge,
// or y from its top or bottom edge, and shows the image. It places itself again whenever
// the screen changes size, so a resized window keeps the badge on its edge.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

enum class UIRelativeDirection { Left, Right, Up, Down };

class UIPositionRelativeTo : public Component {
public:
    static constexpr int SettleFrames = 2;

    Handle<GameObject> relativeTo;
    UIRelativeDirection position = UIRelativeDirection::Left;

    bool IsPlaced() const { return placed; }

    void Start() override;
    void Update() override;

private:
    Routine PlaceWhenSettled();
    void Place();
    void ShowImage(bool shown);

    int placedWidth = 0, placedHeight = 0; // the screen it was placed for
    bool placed = false;
};

} // namespace ng
