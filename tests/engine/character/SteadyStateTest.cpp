#include "CharacterTestFixture.h"

#include <cstdlib>
#include <new>

// Every allocation of this test program goes through here, so a test can tell whether a
// stretch of frames allocated at all.
namespace {
long allocationCount = 0;
} // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

using namespace ng;
using namespace ng::tests;

namespace {

class SilentSink : public IFootstepSink {
public:
    int steps = 0;
    void PlayFootstep(Transform&, float) override { ++steps; }
};

using SteadyStateTest = CharacterTest;

// Walking, turning, swaying and stepping, frame after frame, never touch the heap once
// under way. The steps go to a sink: the audio log of a recording backend grows by design.
TEST_F(SteadyStateTest, WalkingAllocatesNothingOnceUnderWay) {
    SilentSink sink;
    player->footstepSink = &sink;
    player->SetState("Drunk", true);
    player->SetState("Run", true);
    script->Press(KeyCode::W);
    script->Press(KeyCode::D);
    script->SetMouseMotionEachFrame({3, 1});
    script->SetRightStick({0.5f, 0});
    script->BeginTouch(1, {10, 10});
    Run(120);

    const long before = allocationCount;
    Run(600);
    EXPECT_EQ(allocationCount - before, 0);
    EXPECT_GT(sink.steps, 10) << "it did walk";
}

} // namespace
