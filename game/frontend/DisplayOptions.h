#pragma once
// The desktop's display options: fullscreen or windowed, and vsync (waiting for the
// display's refresh). Each is a preference of its own; a change is stored and asked of
// the application at once, whose display handler (the desktop's window) carries it out.

namespace ng::DisplayOptions {

bool Fullscreen();
void SetFullscreen(bool fullscreen);
bool Vsync();
void SetVsync(bool vsync);

// Asks the application for the stored mode (the desktop at its start).
void RequestStored();

} // namespace ng::DisplayOptions
