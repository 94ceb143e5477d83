/*
 * Checks that callbacks can add and remove entries, themselves included, while Invoke is running.
 */
#include "engine/character/HookList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ng;

namespace {

TEST(HookListTest, CallbacksMayChangeTheListWhileItRuns) {
    HookList<int> hooks;
    std::vector<int> calls;
    int second = 0;
    hooks.Subscribe([&](int v) { calls.push_back(v); });
    // The id exists only once Subscribe has returned, so the callback captures second by reference
    // and reads it when it runs.
    second = hooks.Subscribe([&](int v) {
        calls.push_back(v * 10);
        hooks.Unsubscribe(second); // itself: runs this once only
        hooks.Subscribe([&](int w) { calls.push_back(w * 100); });
    });
    const int third = hooks.Subscribe([&](int v) { calls.push_back(v * 1000); });
    hooks.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 1000})) << "the newcomer waits for the next call";
    calls.clear();
    hooks.Unsubscribe(third);
    hooks.Invoke(2);
    // Only the first callback and the newcomer are left, giving 2 and 2 * 100 = 200.
    EXPECT_EQ(calls, (std::vector<int>{2, 200}));
    hooks.Clear();
    EXPECT_TRUE(hooks.Empty());
}

} // namespace
