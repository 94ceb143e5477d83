// Posting one message that 100 listeners observe, of each payload kind.

#include "AllocationCounter.h"

#include "engine/messaging/MessageBus.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ng;

// Runs the same measurement for each payload kind: the caller supplies the post, and the setup
// here keeps the listener count at 100.
template <typename P, typename Post>
void PostToHundred(benchmark::State& state, MessageId<P> id, Post post) {
    MessageBus bus;
    int64_t heard = 0;
    for (int i = 0; i < 100; ++i) {
        // NoPayload listeners take no argument, while the others receive the payload, which the
        // generic lambda accepts by value whatever its type.
        if constexpr (std::is_same_v<P, NoPayload>) {
            bus.AddObserver(id, [&heard] { ++heard; });
        } else {
            bus.AddObserver(id, [&heard](auto) { ++heard; });
        }
    }
    // Posted before the baseline is read, so allocations made only by a first post stay out of the
    // result. Its 100 calls still count in heard.
    post(bus); // warm up
    const int64_t before = bench::AllocationCount();
    for (auto _ : state) post(bus);
    // Averaged over iterations: 500 allocations in 1,000 posts would show as 0.5.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["listenerCalls"] = benchmark::Counter(static_cast<double>(heard), benchmark::Counter::kIsRate);
}

void BusPostNone(benchmark::State& state) {
    constexpr MessageId<NoPayload> id{25, "ActivateEnemy"};
    PostToHundred(state, id, [&](MessageBus& bus) { bus.Post(id); });
}

void BusPostBool(benchmark::State& state) {
    constexpr MessageId<bool> id{5, "EnemyChasingChanged"};
    PostToHundred(state, id, [&](MessageBus& bus) { bus.Post(id, true); });
}

void BusPostText(benchmark::State& state) {
    constexpr MessageId<TextPayload> id{22, "BagsStatusText"};
    PostToHundred(state, id, [&](MessageBus& bus) { bus.Post(id, "Bags 3/20"); });
}

} // namespace

BENCHMARK(BusPostNone);
BENCHMARK(BusPostBool);
BENCHMARK(BusPostText);
