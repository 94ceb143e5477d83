/*
 * Runs the introduction: Start shows one variant and sets its lines typing, a routine unlocks the
 * tap, and Loading leaves for the next scene.
 */
#include "game/world/Chat.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"
#include "game/world/ChatLines.h"

namespace ng {

void Chat::Start() {
    const bool inHospital = GameSession::level == Level::Hospital;
    if (GameObject* other = (inHospital ? mansion : hospital).Get()) other->SetActive(false);
    if (GameObject* shown = (inHospital ? hospital : mansion).Get()) {
        shown->SetActive(true);
        chatText = Handle<ChatLines>(shown->GetComponent<ChatLines>());
    }
    // Volumes are set before the typing sound begins.
    PrepareForChat(applyVolume);
    if (ChatLines* lines = chatText.Get()) lines->StartTyping("Intro");
    chatRoutine = StartRoutine(OfferToContinue());
}

Routine Chat::OfferToContinue() {
    co_await WaitForRealSeconds(SkipAfter);
    if (GameObject* tap = tapToContinue.Get()) tap->SetActive(true);
    // Until this is set, Loading ignores every tap.
    canBeSkipped = true;
}

void Chat::Loading() {
    if (isLoading || !canBeSkipped) return;
    // Keeps a second tap from loading the scene twice.
    isLoading = true;
    if (ChatLines* lines = chatText.Get()) lines->StopTyping();
    // The routine may already have ended by now, because it is what allowed the skip.
    StopRoutine(chatRoutine);
    SceneManager::Current().LoadScene(MyScenes::LOADING);
}

} // namespace ng
