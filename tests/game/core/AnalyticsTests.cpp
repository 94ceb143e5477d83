/*
 * Sends analytics events and reads them back as JSON from the lines written to a temporary data
 * folder. Scene components add events of their own: loading a scene reports it, and chase messages
 * on the global bus become numbered chase events. The message bus and GameSession outlive a test,
 * so the fixture clears both. A scene has to be loaded before the events that are checked, since
 * their parameters include the time since that load.
 */
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CustomEvents.h"
#include "game/core/EventsManager.h"
#include "game/core/GameSession.h"
#include "game/core/LevelLoadedCustomEvent.h"
#include "game/core/MessageIds.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

using namespace ng;
using json = nlohmann::ordered_json;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    Engine engine;
    // Takes the engine by reference in its constructor, so it must stay declared after it.
    SceneManager scenes{engine};

    void SetUp() override {
        GameSession::Reset();
        // Both scenes have the same content. Only the name differs, which lets the tests tell the
        // extra Mansion parameters from the common ones.
        for (const char* name : {"Mansion", "Menu"}) {
            scenes.RegisterScene(name, [](Scene& scene) {
                scene.CreateGameObject("LevelLoadedCustomEvent")->AddComponent<LevelLoadedCustomEvent>();
                scene.CreateGameObject("EventsManager")->AddComponent<EventsManager>();
            });
        }
    }
    void TearDown() override {
        // The bus is shared by the whole process, so handlers registered by this test's components
        // would otherwise still be called in the next one.
        MessageBus::Global().ClearAllMessageTables();
        GameSession::Reset();
    }
    // Parses the whole log again on each call, so a result kept in a variable does not show events
    // sent later.
    std::vector<json> Events() const {
        std::vector<json> events;
        for (const std::string& line : data.AnalyticsLines()) events.push_back(json::parse(line));
        return events;
    }
};

TEST_F(AnalyticsTest, EventsCarryTheirPairsThenTheCommonParameters) {
    scenes.LoadSceneNow("Menu");
    // Thirty steps of 1/60 s make the 0.5 s expected below. The tolerance there covers the
    // rounding that adds up over the steps.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    CustomEvents::SendEvent("Start", {"Enemy", "Daruro", "Play counter", 3});

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Scene loaded");
    EXPECT_EQ(events[0]["params"]["Scene name"], "Menu");

    const json& start = events[1];
    EXPECT_EQ(start["event"], "Start");
    std::vector<std::string> keys;
    for (const auto& [key, value] : start["params"].items()) keys.push_back(key);
    // The order can be compared because ordered_json keeps keys as they were written. The pairs of
    // the call come first, then the common parameters.
    EXPECT_EQ(keys, (std::vector<std::string>{"Enemy", "Play counter", "Local time", "Time since the level load", "Version"}));
    EXPECT_EQ(start["params"]["Enemy"], "Daruro");
    EXPECT_EQ(start["params"]["Play counter"], 3);
    EXPECT_NEAR(start["params"]["Time since the level load"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(start["params"]["Version"], std::string(Application::Version()));
    EXPECT_TRUE(std::regex_match(start["params"]["Local time"].get<std::string>(),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")));
}

TEST_F(AnalyticsTest, MansionEventsAddTheRunsBagsAndEyes) {
    scenes.LoadSceneNow("Mansion");
    GameSession::bagsCollectedThisRun = 4;
    GameSession::eyesCollectedThisRun = 2;
    CustomEvents::SendEvent("Bag collected");
    // Copied, because the vector returned by Events() is gone at the end of this statement.
    const json params = Events().back()["params"];
    EXPECT_EQ(params["Collected bags"], 4);
    EXPECT_EQ(params["Collected eyes"], 2);
}

TEST_F(AnalyticsTest, OddPairsAreRefusedAndTheDictionaryIsEmptiedAfterEachEvent) {
    scenes.LoadSceneNow("Menu");
    LogCapture log;
    CustomEvents::SendEvent("Broken", {"lonely key"});
    EXPECT_TRUE(log.Contains("Dict requires an even number of args"));
    CustomEvents::SendEvent("Next", {"Level", "Mansion"});
    const auto events = Events();
    // The broken event is still sent, as the last but one: its unpaired key is dropped and the
    // common parameters stay.
    EXPECT_FALSE(events[events.size() - 2]["params"].contains("lonely key"));
    EXPECT_TRUE(events[events.size() - 2]["params"].contains("Version"));
    // Four is the Level pair plus local time, time since the load and version.
    EXPECT_EQ(events.back()["params"].size(), 4u) << "nothing left over from the previous event";
}

TEST_F(AnalyticsTest, EachChaseStartIsCountedFromOne) {
    scenes.LoadSceneNow("Mansion");
    // Two starts and two ends. Only the starts produce an event, so the numbers are 1 and 2 and
    // not 1 to 4.
    for (bool chasing : {true, false, true, false}) MessageBus::Global().Post(MessageIds::EnemyChasingChanged, chasing);
    std::vector<int> chases;
    for (const json& event : Events()) {
        if (event["event"] == "Ghost is chasing") chases.push_back(event["params"]["Which chase is it?"]);
    }
    EXPECT_EQ(chases, (std::vector<int>{1, 2}));

    scenes.LoadScene("Mansion"); // a new level counts from 1 again
    // LoadScene waits for the next step, unlike LoadSceneNow, so without this the old scene would
    // get the message and count 3.
    engine.Step(1.0 / 60.0);
    MessageBus::Global().Post(MessageIds::EnemyChasingChanged, true);
    EXPECT_EQ(Events().back()["params"]["Which chase is it?"], 1);
}

} // namespace
