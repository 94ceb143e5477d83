#pragma once
// The running pumpkin as a pickup: each catch raises the run's coin multiplier by one
// (the first makes it x2), tells the player so, and sends the pumpkin running again
// (PumpkinPickedUp). It can be tapped only while the pumpkin sits, when its collider is on.

#include "game/player/Interactable.h"

#include <cstdint>

namespace ng {

class RunningPumpkinPickup : public Interactable {
public:
    int32_t multiplier = 1;

    void Clicked() override;
    void OnPointerDown(const PointerEventData& /*event*/) override { Clicked(); }
};

} // namespace ng
