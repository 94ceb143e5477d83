#pragma once
// The way out. With enough bags it ends the run as an escape: the time is kept, the
// screen fades, the monsters are told, and the story ending or the results follow.
// Before that it says what is missing; in endless mode there is no way out.

#include "game/core/Enums.h"
#include "game/player/Interactable.h"

#include <string_view>

namespace ng {

class ExitDoor : public Interactable {
public:
    // The scene after an escape with this monster in this mode.
    static std::string_view NextScene(Enemy enemy, Mode mode);

    void Clicked() override;
    void OnPointerDown(const PointerEventData& /*event*/) override { Clicked(); }
};

} // namespace ng
