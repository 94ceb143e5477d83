// 10,000 routines stepped through 60 frames, as a crowded level would run them.

#include "AllocationCounter.h"

#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ng;

// Adds nothing to Component; it is there to give StartRoutine something to run on.
struct Owner : Component {};

// Never finishes by itself, so the number of running routines stays constant while measuring.
Routine EveryFrame(int64_t* ticks) {
    while (true) {
        co_await NextFrame();
        ++*ticks;
    }
}

Routine EveryTenthOfASecond(int64_t* ticks) {
    while (true) {
        // At 60 frames a second this wait spans about six frames, so most steps find the routine
        // still waiting.
        co_await WaitForSeconds(0.1f);
        ++*ticks;
    }
}

// The routine is a template argument, which leaves a function taking only the state, as BENCHMARK
// expects.
template <Routine (*Body)(int64_t*)>
void TenThousandRoutines(benchmark::State& state) {
    Engine engine;
    int64_t ticks = 0;
    std::vector<Owner*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(engine.ActiveScene().CreateGameObject("owner")->AddComponent<Owner>());
    // Spreads the routines evenly: 10,000 over 100 owners is 100 each.
    for (int i = 0; i < 10'000; ++i) owners[static_cast<size_t>(i % 100)]->StartRoutine(Body(&ticks));
    engine.Step(1.0 / 60.0); // warm up
    const int64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) engine.Step(1.0 / 60.0);
        // One iteration is 60 frames, so the allocation counter is per 60 frames, not per frame.
        frames += 60;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(ticks);
}

} // namespace

BENCHMARK(TenThousandRoutines<EveryFrame>)->Name("Routines10k60Frames/NextFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(TenThousandRoutines<EveryTenthOfASecond>)->Name("Routines10k60Frames/WaitForSeconds")->Unit(benchmark::kMillisecond);
