#include "game/ads/GDPRConsent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/GameClock.h"
#include "engine/platform/Storage.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/WindowToggle.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"

#include <string>

namespace ng {

namespace {
PreferenceStore& Preferences() { return Storage::Current().Preferences(); }
} // namespace

std::string_view GDPRConsent::NextScene() { return GameSession::showIntro ? MyScenes::INTRO : MyScenes::MENU_LOADER; }

void GDPRConsent::Start() {
    // Answered before: the menu loader follows at the end of this frame, so the window is
    // never seen, even though the steps below still run.
    if (Preferences().GetInt(PreferenceKeys::GdprFirst, PreferenceDefaults::GdprFirst) == 1) {
        SetWindowShown(gdprCanvas.Get(), *this, false);
        SceneManager::Current().LoadScene(MyScenes::MENU_LOADER);
    }
    AskStoragePermission();
    SetWindowShown(gdprCanvas.Get(), *this, false);
    GameSession::playCounter = SettingRanges::Count.Read(PreferenceKeys::PlayCounter, PreferenceDefaults::PlayCounter);

    if (Preferences().HasKey(PreferenceKeys::GdprConsent)) {
        AdsManager::Instance()->Init();
        GameSession::showIntro = false;
        CustomEvents::SendEvent("Game started", {"First time", false});
        SceneManager::Current().LoadScene(NextScene());
        return;
    }
    CustomEvents::SendEvent("Game started", {"First time", true});
    GameSession::showIntro = true;
    RecordCohort();
    SetWindowShown(gdprCanvas.Get(), *this, true);
}

// The desktop asks for no storage permission at run time: a request is granted at once,
// so only the record that it was asked is kept, as the phone's flow keeps it.
void GDPRConsent::AskStoragePermission() {
    if (PlayerPrefz::GetBool(PreferenceKeys::LocationPermissionAsked, false)) return;
    PlayerPrefz::SetBool(PreferenceKeys::LocationPermissionAsked, true);
    Log::Info("storage permission: granted");
}

void GDPRConsent::RecordCohort() {
    if (!Preferences().GetString(PreferenceKeys::CohortDate).empty()) return;
    const CivilDate today = GameClock::Today();
    // Plain numbers without leading zeros: 2021-3-7.
    Preferences().SetString(PreferenceKeys::CohortDate, std::to_string(today.year) + "-" + std::to_string(today.month) + "-" +
                                                            std::to_string(today.day));
    Preferences().SetInt(PreferenceKeys::CohortId, Random::RangeInclusive(1, CohortCount));
}

void GDPRConsent::GDPRAppodealAgreeOrDisagree(bool agreed) {
    // One answer per window: a second press (a double click, a key held) changes nothing.
    if (answered) return;
    answered = true;
    Preferences().SetInt(PreferenceKeys::GdprConsent, agreed ? 1 : 0);
    if (agreed && consentGift) consentGift();
    AdsManager::Instance()->Init();
    CustomEvents::SendEvent(agreed ? "GDPR - Agree" : "GDPR - Disagree");
    SceneManager::Current().LoadScene(NextScene());
    Preferences().SetInt(PreferenceKeys::GdprFirst, 1);
}

} // namespace ng
