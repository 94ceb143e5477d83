#pragma once
// The base of every tappable thing in a level. Only one interaction runs at a time: the
// flag is shared by every kind of object, set when one starts through the interaction
// manager and cleared by the object itself once its action is done.

#include "engine/core/Component.h"

namespace ng {

class Interactable : public Component {
public:
    static inline bool isAnyActive = false;

    // Starts an interaction unless one is already running.
    virtual void TryInteract();
    // The object's reaction; every implementation ends with InteractionEnd().
    virtual void Clicked() {}
    virtual void ButtonUp() {}

    static void InteractionEnd() { isAnyActive = false; }
};

} // namespace ng
