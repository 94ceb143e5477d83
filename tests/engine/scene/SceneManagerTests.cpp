/*
 * Drives scene loading through a real Engine stepped at a fixed 1/60 s. Two scenes, Menu and
 * Mansion, are registered with builders that create a tracked root object and a Ping observer, and
 * both report into one shared log. The log's contents and order therefore show which objects were
 * destroyed and which listeners still ran. Each test starts with Menu already active, and later
 * loads take effect only once frames are stepped.
 */
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr MessageId<NoPayload> Ping{1, "Ping"};

struct Tracked : Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnDestroy() override { log->push_back(label + " destroyed"); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    std::vector<std::string> log; // outlives the engine, whose teardown still runs destroy hooks
    Engine engine;
    SceneManager scenes{engine};

    void SetUp() override {
        for (const char* name : {"Menu", "Mansion"}) {
            // The builder keeps only the pointer in name after the loop has ended; that works
            // because it points at a string literal, which lives for the whole program.
            scenes.RegisterScene(name, [this, name](Scene& scene) {
                auto* tracked = scene.CreateGameObject(std::string(name) + " root")->AddComponent<Tracked>();
                tracked->log = &log;
                tracked->label = name;
                MessageBus::Global().AddObserver(Ping, [this, name] { log.push_back(std::string(name) + " heard"); });
            });
        }
        scenes.LoadSceneNow("Menu");
    }
    // The bus is global, while its observers capture this fixture. Clearing it here keeps a later
    // Post from calling into a destroyed test.
    void TearDown() override { MessageBus::Global().ClearAllMessageTables(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(Frame);
    }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    Run(30);
    scenes.LoadScene("Mansion");
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    Run(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Mansion");
    EXPECT_EQ(log, (std::vector<std::string>{"Menu destroyed"}));
    EXPECT_EQ(GameObject::Find("Menu root"), nullptr);
    EXPECT_NE(GameObject::Find("Mansion root"), nullptr);
    // The level clock restarts with the swap: the 30 frames spent in Menu are not counted, so 60
    // more frames read 1.0 s and not 1.5 s.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-9);
    Run(60);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 1e-6);
}

TEST_F(SceneManagerTest, ListenersOfAnUnloadedSceneNeverRun) {
    scenes.LoadScene("Mansion");
    Run(1);
    MessageBus::Global().Post(Ping);
    EXPECT_EQ(log, (std::vector<std::string>{"Menu destroyed", "Mansion heard"}));
}

TEST_F(SceneManagerTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
    LogCapture capture;
    scenes.LoadScene("Atlantis");
    EXPECT_EQ(scenes.LoadSceneAsync("Atlantis"), nullptr);
    Run(2);
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    // One message from each of the two load calls.
    EXPECT_EQ(capture.Count("unknown scene \"Atlantis\""), 2);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    auto load = scenes.LoadSceneAsync("Mansion");
    ASSERT_TRUE(load);
    // Set before the first frame is run, so the load can never activate early.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Run(1);
        progress.push_back(load->progress());
    }
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");

    load->allowSceneActivation = true;
    Run(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes.ActiveSceneName(), "Mansion");
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoads) {
    GameObject* keeper = engine.ActiveScene().CreateGameObject("keeper");
    // Only the parent is marked as kept, so finding the child later shows that the mark covers
    // descendants too.
    GameObject::Create("keeper child")->SetParent(keeper);
    auto* tracked = keeper->AddComponent<Tracked>();
    tracked->log = &log;
    tracked->label = "keeper";
    DontDestroyOnLoad(keeper);
    scenes.LoadScene("Mansion");
    Run(1);
    scenes.LoadScene("Menu");
    Run(1);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_NE(GameObject::Find("keeper child"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper destroyed"), 0);
}

} // namespace
