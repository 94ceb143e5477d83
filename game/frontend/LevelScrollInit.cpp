/*
 * Pairs data and cells by index up to the shorter list, skipping cells whose handle gives nothing.
 */
#include "game/frontend/LevelScrollInit.h"

#include "game/frontend/LevelScrollViewCell.h"

#include <algorithm>

namespace ng {

void LevelScrollInit::Update() {
    const size_t count = std::min(cellData.size(), cells.size());
    for (size_t i = 0; i < count; ++i) {
        if (LevelScrollViewCell* cell = cells[i].Get()) cell->UpdateContent(cellData[i]);
    }
}

} // namespace ng
