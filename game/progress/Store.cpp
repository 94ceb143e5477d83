/*
 * Holds the coin balance in myj, keeps it in a save file and copies it to the price labels. Load
 * has to come before any change, since Save writes myj over the stored number. Update also swaps
 * the video button for `later` once the day's videos are used up.
 */
#include "game/progress/Store.h"

#include "engine/core/GameObject.h"
#include "engine/platform/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/SettingRange.h"

#include <string>

namespace ng {

namespace {
constexpr Color Red{1, 0, 0, 1};
}

void Store::Start() { Load(); }

void Store::Load() {
    // Reading only once keeps a later call from replacing the balance in memory.
    if (loaded) return;
    loaded = true;
    if (std::optional<int32_t> stored = SaveFile::ReadInt(SaveFile::PathFor(BalanceFileName))) {
        myj = SettingRanges::Coins.Clamp(BalanceFileName, *stored);
    }
    counters.Load();
}

void Store::Save() const { SaveFile::WriteInt(SaveFile::PathFor(BalanceFileName), myj); }

void Store::Update() {
    // The text is rebuilt only after a change, not every frame.
    if (myj != shownBalance) {
        shownBalance = myj;
        const std::string balance = std::to_string(myj);
        for (const Handle<Text>* text : {&pricetext, &pricetext2, &pricetext3}) {
            if (*text) (*text)->text = balance;
        }
    }
    const bool videoToday = counters.VideosLeftToday() > 0;
    if (buttonvideo) buttonvideo->SetActive(videoToday);
    if (later) later->SetActive(!videoToday);
}

void Store::AddVideoReward() {
    // A reward can arrive before Start; without this the sum would start from the unloaded balance
    // and overwrite the stored one.
    Load();
    myj = SettingRanges::Coins.Add(myj, VideoReward);
    Save();
    counters.UseVideo();
}

void Store::no() {
    if (error) error->SetEnabled(true);
    if (pricetext) pricetext->color = Red;
    StopRoutine(errorRoutine); // a second refusal shows its own three seconds
    errorRoutine = StartRoutine(ClearErrorLater());
}

Routine Store::ClearErrorLater() {
    co_await WaitForSeconds(ErrorSeconds);
    if (error) error->SetEnabled(false);
    if (pricetext) pricetext->color = Color::White();
}

void Store::open(bool shown) {
    if (!cnvas) return;
    cnvas->gameObject().SetActive(shown);
    cnvas->SetEnabled(shown);
}

} // namespace ng
