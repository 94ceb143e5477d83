#pragma once
// Counts heap allocations made by this process, so a benchmark can report how many its
// steady state makes (the goal for per-frame paths is none).

#include <cstdint>

namespace ng::bench {

int64_t AllocationCount();

} // namespace ng::bench
