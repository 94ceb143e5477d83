#include "game/frontend/StartupOptions.h"

#include "game/core/GameSession.h"
#include "game/frontend/KeyBindings.h"
#include "game/frontend/OptionsBrightness.h"
#include "game/frontend/RenderOptions.h"
#include "game/frontend/SoundOptions.h"

namespace ng::StartupOptions {

void Apply(AudioManager& audio) {
    KeyBindings::Load();
    // The master volume only, as before any options existed: the music keeps its own
    // volume until a level starts or the sound control does.
    SoundOptions::ApplyMaster(audio, GameSession::MusicVolume());
    OptionsBrightness::Apply(GameSession::Brightness());
    RenderOptions::Apply();
}

} // namespace ng::StartupOptions
