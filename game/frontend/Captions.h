#pragma once
// Captions for the sounds that matter to a player: the monster's steps and voice (with
// the side they come from), doors, the monster speaking and the chase starting. Off by
// default; the options turn them on through SetEnabled (preference "captionsEnabled").
//
// The display sits at the bottom of the HUD: up to two short lines, the newest at the
// bottom, each fading out a few seconds after its sound was last heard. It hears the
// audio manager's sounds as they start and the monster's messages, so nothing that plays
// a sound needs to know about it.

#include "engine/audio/SoundStartListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frontend/CaptionSounds.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ng {

class Image;
class Text;

class Captions : public Component, public SoundStartListener {
public:
    static constexpr std::string_view PreferenceKey = "captionsEnabled";
    static constexpr int Lines = 2;
    static constexpr float ShowSeconds = 3.5f; // fully shown after the sound was last heard
    static constexpr float FadeSeconds = 1.0f; // then fading out
    static constexpr float AudibleMetres = 25; // a sound farther from the ears gets no caption

    static bool Enabled();
    static void SetEnabled(bool enabled);

    // One object per line, with its text on a dark backdrop; line 0 is the bottom one.
    std::array<Handle<Text>, Lines> lines;
    std::array<Handle<Image>, Lines> backdrops;

    // Shows the caption of a term now, or keeps it up longer when it already shows.
    void Show(std::string_view term, CaptionSide side = CaptionSide::None);
    // What line `index` says now; empty when it shows nothing.
    std::string_view LineText(int index) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSoundStarted(const StartedSound& sound) override;

private:
    struct Shown {
        std::string_view term; // from the caption table or the messages': never freed
        CaptionSide side = CaptionSide::None;
        double heardAt = 0;
    };

    bool IsOn();
    void Redraw();
    void Clear();

    std::array<Shown, Lines> shown{}; // newest first; an empty term is a free line
    uint32_t seenRevision = 0;
    bool on = false;
};

} // namespace ng
