#pragma once
// Keeps a level selection strip's cells showing their data: every frame it hands each
// cell its entry, so that padlocks follow what the store says is owned. It stops with its
// window: while the strip is hidden nothing is pushed.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frontend/LevelCellData.h"

#include <vector>

namespace ng {

class LevelScrollViewCell;

class LevelScrollInit : public Component {
public:
    std::vector<LevelCellData> cellData;               // in the strip's order
    std::vector<Handle<LevelScrollViewCell>> cells;    // the strip's cells, the same order

    void Update() override;
};

} // namespace ng
