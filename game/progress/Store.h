#pragma once
// The second store: items bought with a balance of its own (`myj`, saved to
// "savedGame99949.gd"), earned five at a time by watching rewarded videos, a few a day.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"
#include "game/progress/CharacterCounters.h"

#include <climits>
#include <cstdint>
#include <string_view>

namespace ng {

class Canvas;
class Text;

class Store : public CustomSingleton<Store> {
public:
    static constexpr std::string_view BalanceFileName = "savedGame99949.gd";
    static constexpr int32_t VideoReward = 5;
    static constexpr float ErrorSeconds = 3;

    int32_t myj = 0;
    Handle<Text> pricetext, pricetext2, pricetext3; // the balance
    Handle<Text> error;                             // not enough for that
    Handle<Canvas> cnvas;                           // the window
    Handle<GameObject> buttonvideo;                 // a video for more, while today allows
    Handle<GameObject> later;                       // come back tomorrow

    void Start() override;
    void Update() override;

    // A rewarded video of the second store was watched to the end.
    void AddVideoReward();
    // The balance does not cover an item: the error and a red balance for three seconds.
    void no();
    void open(bool shown);
    void Save() const;
    int32_t VideosLeftToday() const { return counters.VideosLeftToday(); }

private:
    // Read once before the first use, so a reward never overwrites a balance unread.
    void Load();
    Routine ClearErrorLater();

    CharacterCounters counters;
    bool loaded = false;
    int32_t shownBalance = INT32_MIN;
    RoutineHandle errorRoutine;
};

} // namespace ng
