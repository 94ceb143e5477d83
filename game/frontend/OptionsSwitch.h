#pragma once
// A stored on/off option on a toggle, for the options that need nothing else: the toggle
// shows what `read` answers when it starts, and a change goes to `write`, which stores
// the value and applies it (fullscreen, vsync, captions).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Toggle;

class OptionsSwitch : public Component {
public:
    Handle<Toggle> toggle;
    bool (*read)() = nullptr;
    void (*write)(bool) = nullptr;

    void Start() override;
    void OnChanged(bool on);
};

} // namespace ng
