/*
 * Steps an engine by hand and checks when component hooks run, from waking to destruction, and
 * what lookups and handles return along the way. Recorder components append their hook names to
 * the fixture's journal, and the tests compare that journal or its last entry, so order matters as
 * much as presence. Hooks tied to creation and activation are expected right after the call that
 * causes them, while starting, updating and destruction need an engine step.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
public:
    // Arguments after the type in AddComponent end up here, so the journal passed in must outlive
    // the component. The label tells recorders apart when a test has a more telling name than "r".
    explicit Recorder(std::vector<std::string>& journal, std::string label = "r") : log(journal), name(std::move(label)) {}
    void Awake() override { log.push_back(name + ".Awake"); }
    void OnEnable() override { log.push_back(name + ".OnEnable"); }
    void Start() override { log.push_back(name + ".Start"); }
    void Update() override { log.push_back(name + ".Update"); }
    void LateUpdate() override { log.push_back(name + ".LateUpdate"); }
    void OnDisable() override { log.push_back(name + ".OnDisable"); }
    void OnDestroy() override { log.push_back(name + ".OnDestroy"); }

private:
    // A reference rather than a copy: the test reads the same vector the hooks write to, even
    // after the component is gone.
    std::vector<std::string>& log;
    std::string name;
};

// Has no per-frame step, so the engine never visits it per frame.
class Passive : public Component {};

// GoogleTest builds a new fixture for each test, so the journal starts empty and no object carries
// over. Members are destroyed in reverse order, which is why the engine is declared after the
// journal.
class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    Engine engine;
    Scene& scene() { return engine.ActiveScene(); }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossAnObjectsLife) {
    GameObject* object = scene().CreateGameObject("thing");
    object->AddComponent<Recorder>(journal);
    // Waking and enabling happen inside AddComponent on an active object, before any step.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    engine.Step(Frame);
    engine.Step(Frame);
    object->SetActive(false);
    engine.Step(Frame); // nothing while inactive
    object->SetActive(true);
    // Destroyed during an update: still findable for the rest of the frame.
    struct Destroyer : Component {
        // The object stays in place until the frame ends, so the recorder beside this component
        // still gets its LateUpdate in the same frame.
        void Update() override { Destroy(&gameObject()); }
    };
    object->AddComponent<Destroyer>();
    bool foundInLateUpdate = false;
    struct Watcher : Component {
        // LateUpdate writes through this pointer unchecked, so it has to be set before the next
        // step.
        bool* found = nullptr;
        void LateUpdate() override { *found = GameObject::Find("thing") != nullptr; }
    };
    scene().CreateGameObject("watcher")->AddComponent<Watcher>()->found = &foundInLateUpdate;
    engine.Step(Frame);
    EXPECT_TRUE(foundInLateUpdate) << "destruction waits for the end of the frame";

    // Two entries come from AddComponent, three from the first step, two from the second, one from
    // each SetActive call, two from the last step and two from the destruction: thirteen in all.
    // Awake and Start appear once, although the object is activated a second time.
    const std::vector<std::string> expected{
        "r.Awake",    "r.OnEnable",  "r.Start",    "r.Update",     "r.LateUpdate", "r.Update",   "r.LateUpdate",
        "r.OnDisable", "r.OnEnable", "r.Update",   "r.LateUpdate", "r.OnDisable",  "r.OnDestroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(GameObject::Find("thing"), nullptr);
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject* object = scene().CreateGameObject("dormant");
    // Deactivating before the component is added is what holds Awake back; on an active object
    // AddComponent would have run it already.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal);
    engine.Step(Frame);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    // No step lies between SetActive and this check, so activation itself has to run both hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeitherStartedNorUpdated) {
    GameObject* object = scene().CreateGameObject("thing");
    // The object is inactive during setup so that SetEnabled(false) comes before the first Awake.
    // Otherwise AddComponent would have run OnEnable already.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(journal);
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Step(Frame);
    // Awake depends on the object being active, whereas OnEnable, Start and the per-frame hooks
    // also need the component to be enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake"}));
    recorder->SetEnabled(true);
    engine.Step(Frame);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndDestructionTakesThemAlong) {
    GameObject* parent = scene().CreateGameObject("parent");
    GameObject* child = scene().CreateGameObject("child", parent);
    child->AddComponent<Recorder>(journal, "child");
    Handle<GameObject> childHandle(child);

    parent->SetActive(false);
    // The child's own flag is left alone and only the state combined with its parents changes, so
    // reactivating the parent brings the child back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal.back(), "child.OnDisable");

    parent->SetActive(true);
    Destroy(parent);
    engine.Step(Frame);
    // After this step the raw parent and child pointers must not be used; the handle is what can
    // still be asked.
    EXPECT_FALSE(childHandle) << "a handle to a destroyed object resolves to nothing";
    EXPECT_EQ(journal.back(), "child.OnDestroy");
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        // Has no initial value, so the test must assign it before the first step runs Update.
        std::vector<std::string>* log;
        bool spawned = false;
        void Update() override {
            // Without this guard another recorder would be added in the second frame and its
            // entries would mix with the expected ones.
            if (spawned) return;
            spawned = true;
            gameObject().AddComponent<Recorder>(*log, "late");
        }
    };
    auto* spawner = scene().CreateGameObject("spawner")->AddComponent<Spawner>();
    spawner->log = &journal;
    engine.Step(Frame);
    // The new component wakes at once but gets neither Start nor LateUpdate in the frame that
    // created it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine.Step(Frame);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                                 "late.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneBuildWakesComponentsOnlyAfterEveryReferenceIsWired) {
    struct NeedsTarget : Component {
        GameObject* target = nullptr;
        bool sawTarget = false;
        void Awake() override { sawTarget = target != nullptr; }
    };
    NeedsTarget* reader = nullptr;
    engine.ReplaceActiveScene("Built", [&](Scene& built) {
        reader = built.CreateGameObject("reader")->AddComponent<NeedsTarget>();
        // The target is assigned after AddComponent has returned. If Awake ran inside
        // AddComponent, as it does in a live scene, it would still see null.
        reader->target = built.CreateGameObject("target");
    });
    EXPECT_TRUE(reader->sawTarget);
}

TEST_F(LifecycleTest, LookupsSkipInactiveObjects) {
    GameObject* shown = scene().CreateGameObject("bag-1");
    shown->SetTag("MoneyBag");
    shown->AddComponent<Passive>();
    GameObject* hidden = scene().CreateGameObject("bag-2");
    hidden->SetTag("MoneyBag");
    hidden->AddComponent<Passive>();
    hidden->SetActive(false);

    // Both objects carry the tag and the component, so activity is the one thing that separates
    // them in these lookups. Passing true to FindObjectsOfType lifts that filter, giving two
    // instead of one.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MoneyBag"), std::vector<GameObject*>{shown});
    EXPECT_EQ(GameObject::FindWithTag("MoneyBag"), shown);
    EXPECT_EQ(GameObject::Find("bag-2"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Passive>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Passive>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Passive>(), shown->GetComponent<Passive>());
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MoneyBag").size(), 2u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = scene().CreateGameObject("thing");
    auto* recorder = object->AddComponent<Recorder>(journal);
    Handle<Recorder> handle(recorder);
    Destroy(recorder);
    engine.Step(Frame);
    EXPECT_FALSE(handle);
    // The component is gone from its object, while the object itself can still be found by name.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
    EXPECT_EQ(GameObject::Find("thing"), object);
}

TEST_F(LifecycleTest, ApplicationPauseAndFocusReachActiveComponents) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    };
    auto* active = scene().CreateGameObject("a")->AddComponent<Listener>();
    GameObject* off = scene().CreateGameObject("b");
    auto* inactive = off->AddComponent<Listener>();
    off->SetActive(false);
    engine.SendApplicationFocus(false);
    engine.SendApplicationPause(true);
    // Both messages arrive without a step, in the order they were sent.
    EXPECT_EQ(active->seen, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_TRUE(inactive->seen.empty());
}

} // namespace
