#pragma once
// The window that tells the player a feature needs the internet (the more-eyes video of a
// level when offline). It stays until the player closes it, also once the connection is
// back. One per scene that holds such a window.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class Canvas;

class InternetConnectionRequired : public CustomSingleton<InternetConnectionRequired> {
public:
    Handle<Canvas> internetConnectionCanvas; // the own object's canvas when not set
    bool isWindowOpen = false;

    void Start() override;

    void ShowWindow();
    void CloseWindow();
    bool IsInternetConnectionCanvasOpened() const { return isWindowOpen; }
};

} // namespace ng
