/*
 * Ties a toggle to two plain function pointers; without `read` the toggle is not bound, and
 * without `write` a change is dropped.
 */
#include "game/frontend/OptionsSwitch.h"

#include "game/frontend/OptionsBinding.h"

namespace ng {

void OptionsSwitch::Start() {
    if (read) OptionsBinding::Switch(toggle.Get(), this, read(), &OptionsSwitch::OnChanged);
}

void OptionsSwitch::OnChanged(bool on) {
    if (write) write(on);
}

} // namespace ng
