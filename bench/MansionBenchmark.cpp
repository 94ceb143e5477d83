// The Mansion as a run sees it: loading it from its file (navigation mesh included), sight
// rays and sphere casts through it, a path across floors, and a crowd of agents walking.

#include "AllocationCounter.h"

#include "app/common/GameServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/DataFolder.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/EnemyManager.h"
#include "game/player/PlayerManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ng;

class Mansion {
public:
    Mansion() {
        // Set before the services are built, so whatever they look up through DataFolder while
        // starting already finds the override.
        DataFolder::SetOverride(std::filesystem::temp_directory_path() / "nightglass-bench");
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        services->scenes().LoadSceneNow("Mansion");
    }
    GameServices& operator*() { return *services; }

private:
    std::unique_ptr<GameServices> services;
};

void MansionLoad(benchmark::State& state) {
    Mansion mansion;
    // The constructor has loaded the scene once, so each timed pass loads the Mansion over one
    // that is already there, not into an empty engine.
    for (auto _ : state) (*mansion).scenes().LoadSceneNow("Mansion");
    state.counters["navmeshPolygons"] = (*mansion).navMesh().PolygonCount();
}

void MansionRaycast(benchmark::State& state) {
    Mansion mansion;
    PhysicsWorld& physics = PhysicsWorld::Current();
    int hits = 0;
    float angle = 0;
    for (auto _ : state) {
        // A step of 0.37 radians gives about 17 rays a turn. Since 17 steps make 6.29, slightly
        // more than a full circle, the next turn's directions are shifted a little instead of
        // repeating.
        angle += 0.37f;
        // The slight downward slope lowers a ray by about 0.9 over its 18 units, from a height of
        // 1.2 to about 0.3.
        const Vector3 direction{std::sin(angle), -0.05f, std::cos(angle)};
        // Adds 1 for a hit and 0 for a miss. The sum is reported below, which also keeps the casts
        // from being optimised away.
        hits += physics.Raycast({20.5f, 1.2f, 12.5f}, direction, 18.0f).has_value();
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}

void MansionSphereCast(benchmark::State& state) {
    Mansion mansion;
    PhysicsWorld& physics = PhysicsWorld::Current();
    float angle = 0;
    for (auto _ : state) {
        angle += 0.37f;
        // Nothing else uses the result, so DoNotOptimize is what keeps the cast in the loop.
        benchmark::DoNotOptimize(physics.SphereCast({20.5f, 1.4f, 12.5f}, 0.1f, {std::sin(angle), 0, std::cos(angle)}, 3.0f,
                                                    Layers::Everything, QueryTriggers::Ignore));
    }
}

void MansionCrossFloorPath(benchmark::State& state) {
    Mansion mansion;
    // Kept outside the loop so that corner storage grown by one query can be reused by the next,
    // and so the last path is still there for the corner count.
    NavMeshPath path;
    for (auto _ : state) {
        (*mansion).navMesh().CalculatePath({3.5f, 0, 12.5f}, {20.5f, 6.4f, 12.5f}, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
}

void MansionHundredAgents(benchmark::State& state) {
    Mansion mansion;
    Scene& scene = (*mansion).engine().ActiveScene();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        GameObject* walker = scene.CreateGameObject("walker");
        auto* agent = walker->AddComponent<NavMeshAgent>();
        // Because 35 and 3 share no factor, the pairs of remainders repeat only after 105 agents,
        // so these 100 start at different spots. Agent 37, for example, gets x 4.5 and z 12.5.
        agent->Warp({2.5f + static_cast<float>(i % 35), 0, 11.5f + static_cast<float>(i % 3)});
        agents.push_back(agent);
    }
    int round = 0;
    auto send = [&] {
        ++round;
        for (size_t i = 0; i < agents.size(); ++i) {
            // Adding the round flips each agent's target every time. In round 1 the odd agents go
            // upstairs and the even ones stay on the ground floor; in round 2 they swap.
            const bool upstairs = (i + static_cast<size_t>(round)) % 2 == 0;
            agents[i]->SetDestination(upstairs ? Vector3{20.5f, 3.2f, 12.5f} : Vector3{30.5f, 0, 12.5f});
        }
    };
    // The first orders and one frame come before the baseline, so the first burst of path requests
    // is not charged to the measured frames.
    send();
    (*mansion).engine().Step(1.0 / 60.0);
    const int64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        (*mansion).engine().Step(1.0 / 60.0);
        // New orders go out every 600 frames, which is 10 seconds of game time. Their cost falls
        // inside the measured loop.
        if (++frames % 600 == 0) send();
    }
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// A run with the monster awake and chasing: the player keeps a few metres ahead of it down
// the ground-floor corridor, turning back at either end, so the chase never ends in a catch.
// Counts the frames it chases in and what each frame allocates once the run has settled.
// The argument is the monster, one of each brain: Daruro (0), Charlie (1) or the dog (2).
void MansionChase(benchmark::State& state) {
    const auto chosen = static_cast<Enemy>(state.range(0));
    // Chosen before the Mansion is built, because its constructor loads the scene and the choice
    // must already be in place by then.
    GameSession::enemy = chosen;
    Mansion mansion;
    Engine& engine = (*mansion).engine();
    Messenger::Post(MessageIds::ActivateEnemy);
    // Lets one frame pass between the message and the lookups below, so work that the message
    // leaves for the next frame has run.
    engine.Step(1.0 / 60.0);
    const EnemyManager* monsters = engine.ActiveScene().FindObjectOfType<EnemyManager>(true);
    GameObject* monster = monsters->MonsterObject(chosen);
    monster->GetComponent<NavMeshAgent>()->Warp({20.5f, 0, 12.5f});
    Transform& player = PlayerManager::Instance()->Player()->transform();
    bool chasing = false;
    Messenger::AddObserver(MessageIds::EnemyChasingChanged, [&chasing](bool on) { chasing = on; });
    float ahead = 7;
    auto lead = [&] {
        const Vector3 at = monster->transform().Position();
        // Turns round when the lead point would leave x 2.5 to 37.5. With the monster at 31 and a
        // lead of 7, the point would be 38, so the lead becomes -7 and the player goes to 24. It
        // stays negative until the monster is below 9.5.
        if (at.x + ahead > 37.5f || at.x + ahead < 2.5f) ahead = -ahead;
        player.SetPosition({at.x + ahead, 0, 12.5f});
    };
    for (int i = 0; i < 600; ++i) { // settle: paths, pools and caches filled
        lead();
        engine.Step(1.0 / 60.0);
    }
    const int64_t before = bench::AllocationCount();
    int64_t chasingFrames = 0;
    for (auto _ : state) {
        // The player moves before the step, so the monster reacts to this frame's position.
        lead();
        engine.Step(1.0 / 60.0);
        // Adds 1 for a frame that ends in a chase, so the average below is a share from 0 to 1.
        chasingFrames += chasing;
    }
    state.counters["chasingShare"] = benchmark::Counter(static_cast<double>(chasingFrames), benchmark::Counter::kAvgIterations);
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["framesPerSecond"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(MansionLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(MansionRaycast);
BENCHMARK(MansionSphereCast);
BENCHMARK(MansionCrossFloorPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(MansionHundredAgents)->Unit(benchmark::kMicrosecond);
// Each Arg registers a separate run, and its value reaches the benchmark as state.range(0).
BENCHMARK(MansionChase)->ArgName("enemy")->Arg(static_cast<int>(Enemy::Daruro))->Arg(static_cast<int>(Enemy::Charlie))->Arg(static_cast<int>(Enemy::Dog))->Unit(benchmark::kMicrosecond);
