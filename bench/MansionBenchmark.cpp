// The Mansion as a run sees it: loading it from its file (navigation mesh included), sight
// rays and sphere casts through it, a path across floors, and a crowd of agents walking.

#include "AllocationCounter.h"

#include "app/common/GameServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace ng;

class Mansion {
public:
    Mansion() {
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
    for (auto _ : state) (*mansion).scenes().LoadSceneNow("Mansion");
    state.counters["navmeshPolygons"] = (*mansion).navMesh().PolygonCount();
}

void MansionRaycast(benchmark::State& state) {
    Mansion mansion;
    PhysicsWorld& physics = PhysicsWorld::Current();
    int hits = 0;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.37f;
        const Vector3 direction{std::sin(angle), -0.05f, std::cos(angle)};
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
        benchmark::DoNotOptimize(physics.SphereCast({20.5f, 1.4f, 12.5f}, 0.1f, {std::sin(angle), 0, std::cos(angle)}, 3.0f,
                                                    Layers::Everything, QueryTriggers::Ignore));
    }
}

void MansionCrossFloorPath(benchmark::State& state) {
    Mansion mansion;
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
        agent->Warp({2.5f + static_cast<float>(i % 35), 0, 11.5f + static_cast<float>(i % 3)});
        agents.push_back(agent);
    }
    int round = 0;
    auto send = [&] {
        ++round;
        for (size_t i = 0; i < agents.size(); ++i) {
            const bool upstairs = (i + static_cast<size_t>(round)) % 2 == 0;
            agents[i]->SetDestination(upstairs ? Vector3{20.5f, 3.2f, 12.5f} : Vector3{30.5f, 0, 12.5f});
        }
    };
    send();
    (*mansion).engine().Step(1.0 / 60.0);
    const int64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        (*mansion).engine().Step(1.0 / 60.0);
        if (++frames % 600 == 0) send();
    }
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(MansionLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(MansionRaycast);
BENCHMARK(MansionSphereCast);
BENCHMARK(MansionCrossFloorPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(MansionHundredAgents)->Unit(benchmark::kMicrosecond);
