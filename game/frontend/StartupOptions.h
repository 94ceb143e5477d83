#pragma once
// What the player's options put in place when the game starts, before its first scene:
// the key bindings in the running input system, the volumes, the brightness and the
// render quality. The level's start applies the look options (GameSettings); the desktop
// asks for the stored display mode itself, since the command line may override it.

namespace ng {
class AudioManager;
}

namespace ng::StartupOptions {

void Apply(AudioManager& audio);

} // namespace ng::StartupOptions
