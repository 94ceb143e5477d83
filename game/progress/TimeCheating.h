#pragma once
// Guards the date rewards against a device clock turned while offline: they are paid only
// while the internet can be reached.

#include "game/core/CustomSingleton.h"

namespace ng {

class TimeCheating : public CustomSingleton<TimeCheating> {
public:
    bool IsInternerConnectionAvailable() const;
};

} // namespace ng
