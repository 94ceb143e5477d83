#pragma once
// Counts heap allocations made while a counter is alive, through a replaced global
// operator new in this test binary; proves that a per-frame path allocates nothing.

#include <cstddef>

namespace ng::test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t Count() const;
};

} // namespace ng::test
