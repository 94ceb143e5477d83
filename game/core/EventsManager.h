#pragma once
// Reports each start of a chase to analytics, numbered from 1 within the level.

#include "engine/core/Component.h"

#include <cstdint>

namespace ng {

class EventsManager : public Component {
public:
    void Awake() override;
    int32_t ChaseCounter() const { return chaseCounter; }

private:
    int32_t chaseCounter = 1;
};

} // namespace ng
