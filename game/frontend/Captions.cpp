#include "game/frontend/Captions.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/core/PlayerPrefz.h"

#include <algorithm>

namespace ng {

namespace {

// Raised by every change of the option, so a display in a running level picks it up at
// once without asking the preference store at every sound.
uint32_t revision = 1;

constexpr float BackdropAlpha = 0.6f;

std::string_view SideTerm(CaptionSide side) { return side == CaptionSide::Left ? "CaptionLeft" : "CaptionRight"; }

} // namespace

bool Captions::Enabled() { return PlayerPrefz::GetBool(PreferenceKey, false); }

void Captions::SetEnabled(bool enabled) {
    PlayerPrefz::SetBool(PreferenceKey, enabled);
    ++revision;
}

bool Captions::IsOn() {
    if (seenRevision != revision) {
        seenRevision = revision;
        on = Enabled();
        if (!on) Clear();
    }
    return on;
}

void Captions::Awake() {
    Messenger::AddObserver(this, MessageIds::MonsterSpeaks, [this](std::string_view) {
        if (IsActiveAndEnabled()) Show(MonsterSpeaksCaption);
    });
    Messenger::AddObserver(this, MessageIds::EnemyChasingChanged, [this](bool chasing) {
        if (chasing && IsActiveAndEnabled()) Show(ChaseCaption);
    });
    Redraw();
}

void Captions::OnEnable() {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->AddStartListener(this);
}

void Captions::OnDisable() {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->RemoveStartListener(this);
}

void Captions::OnSoundStarted(const StartedSound& sound) {
    const CaptionSound* caption = FindCaptionSound(sound.group, sound.variation);
    // A sound that starts muted (the game is paused) is not heard, so it gets no caption.
    if (!caption || !IsOn() || AudioManager::Current().IsMuted()) return;
    CaptionSide side = CaptionSide::None;
    if (sound.spatial) {
        const GameObject* ears = AudioManager::Current().ListenerObject();
        if (ears) {
            const Transform& at = ears->transform();
            if (Vector3::SqrDistance(sound.position, at.Position()) > AudibleMetres * AudibleMetres) return;
            if (caption->sided) side = SideOf(sound.position, at);
        }
    }
    Show(caption->term, side);
}

void Captions::Show(std::string_view term, CaptionSide side) {
    if (term.empty() || !IsOn()) return;
    const double now = Time::time();
    for (Shown& line : shown) {
        if (line.term == term && line.side == side) {
            line.heardAt = now; // the same sound again (steps): it stays up, where it is
            return;
        }
    }
    // The newest goes at the bottom; the oldest falls off the top.
    std::move_backward(shown.begin(), shown.end() - 1, shown.end());
    shown[0] = {term, side, now};
    Redraw();
}

std::string_view Captions::LineText(int index) const {
    if (index < 0 || index >= Lines) return {};
    const Text* text = lines[static_cast<size_t>(index)].Get();
    return text && text->gameObject().activeSelf() ? std::string_view(text->text) : std::string_view();
}

void Captions::Clear() {
    shown = {};
    Redraw();
}

void Captions::Redraw() {
    for (size_t i = 0; i < shown.size(); ++i) {
        Text* text = lines[i].Get();
        if (!text) continue;
        const Shown& line = shown[i];
        text->gameObject().SetActive(!line.term.empty());
        if (line.term.empty()) continue;
        const std::string caption = Localization::Get(line.term);
        text->text = line.side == CaptionSide::None
                         ? Localization::Format("CaptionFrame", {{"caption", caption}})
                         : Localization::Format("CaptionFrameSide", {{"caption", caption}, {"side", Localization::Get(SideTerm(line.side))}});
    }
}

void Captions::Update() {
    if (seenRevision != revision) IsOn(); // the option changed: turned off, the lines go at once
    const double now = Time::time();
    bool expired = false;
    for (size_t i = 0; i < shown.size(); ++i) {
        Shown& line = shown[i];
        if (line.term.empty()) continue;
        const auto age = static_cast<float>(now - line.heardAt);
        if (age >= ShowSeconds + FadeSeconds) {
            line = {};
            expired = true;
            continue;
        }
        const float alpha = Mathf::Clamp01((ShowSeconds + FadeSeconds - age) / FadeSeconds);
        if (Text* text = lines[i].Get()) text->color.a = alpha;
        if (Image* backdrop = backdrops[i].Get()) backdrop->color.a = alpha * BackdropAlpha;
    }
    if (expired) {
        // Close the gap, so the lines that remain keep to the bottom.
        std::stable_partition(shown.begin(), shown.end(), [](const Shown& line) { return !line.term.empty(); });
        Redraw();
    }
}

} // namespace ng
