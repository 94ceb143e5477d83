/*
 * A MonsterSpeaks message puts the words on the label and starts a timer that wipes them after
 * showSeconds. Each line also makes sure that one EnemyVisionChanged observer is in place; the
 * first such message wipes the line and drops the observer until the next line.
 */
#include "game/frontend/MonstersVoiceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"

namespace ng {

void MonstersVoiceLabel::Awake() {
    Messenger::AddObserver(this, MessageIds::MonsterSpeaks, [this](std::string_view words) { Show(words); });
}

void MonstersVoiceLabel::Show(std::string_view words) {
    gameObject().SetActive(true);
    if (textField) textField->text.assign(words);
    if (background) background->SetActive(true);
    if (!visionObserver.IsValid()) {
        visionObserver = Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool on) { OnVisionChanged(on); });
    }
    // The previous line's timer must go first: with 5 seconds, lines at 0 and 3 clear at 8, not at
    // 5.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideLater());
}

Routine MonstersVoiceLabel::HideLater() {
    co_await WaitForSeconds(showSeconds);
    Hide();
}

void MonstersVoiceLabel::Hide() {
    if (textField) textField->text.clear();
    if (background) background->SetActive(false);
}

void MonstersVoiceLabel::OnVisionChanged(bool on) {
    StopRoutine(hideRoutine);
    Hide();
    Messenger::RemoveObserver(visionObserver);
    // An empty handle is what lets the next Show subscribe again.
    visionObserver = {};
    // The label's own object follows the view; the next line the monster speaks shows it again.
    gameObject().SetActive(on);
}

} // namespace ng
