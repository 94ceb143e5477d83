#include "game/frontend/FeedbackLabel.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"

namespace ng {

void FeedbackLabel::Awake() {
    Messenger::AddObserver(this, MessageIds::ShowFeedback, [this](std::string_view text) { Show(text); });
}

void FeedbackLabel::Show(std::string_view message) {
    if (textField) textField->text.assign(message);
    if (background) background->SetActive(true);
    // Each message restarts the wait, so the label stays up after the last one.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideLater());
}

Routine FeedbackLabel::HideLater() {
    co_await WaitForSeconds(showSeconds);
    Hide();
}

void FeedbackLabel::Hide() {
    if (textField) textField->text.clear();
    if (background) background->SetActive(false);
}

} // namespace ng
