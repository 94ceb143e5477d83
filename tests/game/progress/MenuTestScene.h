#pragma once
// A menu scene for the coin, streak and store tests: the run-flow test scene with a
// stopped clock, and the stored values a player's install would hold.

#include "../frontend/FlowTestScene.h"

#include "engine/core/Log.h"
#include "engine/platform/GameClock.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/Storage.h"
#include "game/core/CoinBalance.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace ng::test {

class MenuTestScene : public FlowTestScene {
protected:
    static constexpr CivilDate FirstDay{2027, 1, 5};

    void SetUp() override {
        FlowTestScene::SetUp();
        Messenger::ClearAllMessageTables();
        GameClock::SetToday(FirstDay);
    }
    void TearDown() override {
        FlowTestScene::TearDown();
        Messenger::ClearAllMessageTables();
        GameClock::UseSystemClock();
    }

    // Builds the scene anew, as a new visit of the menu, and runs its first frame.
    void Open(std::function<void(Scene&)> build) {
        builder = std::move(build);
        Load(builder);
    }
    void Reopen() { Load(builder); }

    static PreferenceStore& Preferences() { return Storage::Current().Preferences(); }
    static ObscuredStore& Obscured() { return Storage::Current().Obscured(); }
    static std::optional<std::vector<bool>> StoredList() { return SaveFile::ReadBools(SaveFile::PathFor("savedGame99.gd")); }

    // The parameters of each analytics line of one event, in order.
    std::vector<nlohmann::json> Params(std::string_view event) {
        std::vector<nlohmann::json> found;
        for (const std::string& line : Events(event)) found.push_back(nlohmann::json::parse(line)["params"]);
        return found;
    }
    // The payloads of an int message, in order.
    std::shared_ptr<std::vector<int32_t>> RecordInts(MessageId<int32_t> id) {
        auto seen = std::make_shared<std::vector<int32_t>>();
        Messenger::AddObserver(id, [seen](int32_t value) { seen->push_back(value); });
        return seen;
    }
    std::shared_ptr<std::vector<std::string>> RecordTexts(MessageId<TextPayload> id) {
        auto seen = std::make_shared<std::vector<std::string>>();
        Messenger::AddObserver(id, [seen](std::string_view value) { seen->emplace_back(value); });
        return seen;
    }

private:
    std::function<void(Scene&)> builder;
};

} // namespace ng::test
