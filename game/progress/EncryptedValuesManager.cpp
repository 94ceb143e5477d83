/*
 * Moves protected values between the obscured store and the session. Awake fills the session and
 * subscribes to unlock messages; from then on each reported product sets its session flag and its
 * stored key together, so ownership holds both now and after a restart.
 */
#include "game/progress/EncryptedValuesManager.h"

#include "engine/messaging/MessageBus.h"
#include "engine/platform/Storage.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/core/OwnedItems.h"
#include "game/core/PreferenceKeys.h"
#include "game/progress/StoreCatalog.h"

#include <string>

namespace ng {

void EncryptedValuesManager::Awake() {
    ObscuredStore& obscured = Storage::Current().Obscured();
    // A time already in the session is kept; the store is read only when there is none.
    if (GameSession::nextVideo.empty()) GameSession::nextVideo = obscured.GetString(ObscuredKeys::NextVideo);
    OwnedItems::LoadFlags();
    GameSession::showIntro = obscured.GetInt(ObscuredKeys::PlayingFirstTime, ObscuredKeys::PlayingFirstTimeDefault) == 1;
    Messenger::AddObserver(this, MessageIds::ProductUnlocked, [](std::string_view productId) { UnlockProduct(productId); });
}

void EncryptedValuesManager::UnlockProduct(std::string_view productId) {
    const StoreCatalog::MainItem* item = StoreCatalog::FindMainItem(productId);
    // List items and unknown ids end here, since only main items have a flag and a key.
    if (!item) return;
    *item->owned = true;
    Storage::Current().Obscured().SetInt(item->key, 1);
}

void EncryptedValuesManager::SetNextVideoDate(std::string_view date) {
    Storage::Current().Obscured().SetString(ObscuredKeys::NextVideo, date);
}

} // namespace ng
