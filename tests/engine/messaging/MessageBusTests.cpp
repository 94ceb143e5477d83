/*
 * Checks that a message bus delivers each message to the listeners of its own payload kind and
 * number, at once and in the order they were added. Wrong payload types are ruled out at compile
 * time, and the rest is checked by letting listeners change the bus while it is in the middle of a
 * post.
 */
#include "engine/messaging/MessageBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

constexpr MessageId<NoPayload> Ping{7, "Ping"};
constexpr MessageId<bool> Flag{7, "Flag"}; // the same number, another payload kind
constexpr MessageId<int32_t> Count{8, "Count"};
constexpr MessageId<TextPayload> Line{9, "Line"};

// A requires expression turns a call that does not compile into false, so the forbidden calls can
// be asserted without breaking the build.
template <typename Id, typename Arg>
concept CanPost = requires(MessageBus bus, Id id, Arg arg) { bus.Post(id, arg); };
template <typename Id, typename Listener>
concept CanObserve = requires(MessageBus bus, Id id, Listener listener) { bus.AddObserver(id, listener); };

// A wrong payload is a compile error, not a silent miss at run time.
static_assert(CanPost<MessageId<bool>, bool>);
// C++ would convert an int to bool silently, so the bus itself has to refuse it.
static_assert(!CanPost<MessageId<bool>, int>);
static_assert(!CanPost<MessageId<int32_t>, bool>);
static_assert(!CanPost<MessageId<int32_t>, const char*>);
static_assert(CanPost<MessageId<TextPayload>, const char*>);
static_assert(CanPost<MessageId<TextPayload>, std::string>);
static_assert(!CanPost<MessageId<NoPayload>, bool>);

TEST(MessageBus, PayloadKindsKeepSeparateTables) {
    MessageBus bus;
    std::vector<std::string> heard;
    bus.AddObserver(Ping, [&] { heard.push_back("ping"); });
    bus.AddObserver(Flag, [&](bool on) { heard.push_back(on ? "flag on" : "flag off"); });
    bus.AddObserver(Count, [&](int32_t n) { heard.push_back("count " + std::to_string(n)); });
    bus.AddObserver(Line, [&](std::string_view text) { heard.push_back(std::string(text)); });

    bus.Post(Flag, true);
    bus.Post(Ping);
    bus.Post(Count, 3);
    bus.Post(Line, std::string("Bags 1/20"));
    bus.Post(MessageId<NoPayload>{99, "Nobody"}); // no listener: nothing happens
    EXPECT_EQ(heard, (std::vector<std::string>{"flag on", "ping", "count 3", "Bags 1/20"}));
}

TEST(MessageBus, ListenersMayRemoveThemselvesAndOthersDuringAPost) {
    MessageBus bus;
    std::vector<std::string> heard;
    // Declared ahead so that the first listener can capture both by reference; they are filled in
    // before anything is posted.
    ObserverHandle once, victim;
    once = bus.AddObserver(Ping, [&] {
        heard.push_back("once");
        bus.RemoveObserver(once);
        bus.RemoveObserver(victim);
    });
    victim = bus.AddObserver(Ping, [&] { heard.push_back("victim"); });
    bus.AddObserver(Ping, [&] { heard.push_back("stays"); });

    bus.Post(Ping);
    bus.Post(Ping);
    // In the first post "once" removes the victim before its turn comes, so the victim is never
    // heard. The second post reaches only the last listener.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "stays", "stays"}));
    EXPECT_EQ(bus.ListenerCount(PayloadKind::None, Ping.value), 1u);
}

TEST(MessageBus, AListenerAddedDuringAPostWaitsForTheNextPost) {
    MessageBus bus;
    int added = 0, late = 0;
    bus.AddObserver(Count, [&](int32_t) {
        if (added++ < 40) bus.AddObserver(Count, [&](int32_t) { ++late; }); // also forces the table to grow
    });
    bus.Post(Count, 1);
    EXPECT_EQ(late, 0);
    bus.Post(Count, 2);
    // In the second post the listener added during the first one runs, while the one added just
    // now waits, so late is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST(MessageBus, ClearingDuringAPostStopsTheRestOfIt) {
    MessageBus bus;
    int after = 0;
    // Clears the tables of every payload kind, so the Flag listener goes too, although only Ping
    // is being posted.
    bus.AddObserver(Ping, [&] { bus.ClearAllMessageTables(); });
    bus.AddObserver(Ping, [&] { ++after; });
    bus.AddObserver(Flag, [&](bool) { ++after; });
    bus.Post(Ping);
    bus.Post(Flag, false);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(bus.ListenerCount(PayloadKind::Bool, Flag.value), 0u);
}

TEST(MessageBus, ListenersMayPostFurtherMessages) {
    MessageBus bus;
    std::vector<int32_t> counts;
    bus.AddObserver(Ping, [&] { bus.Post(Count, 5); });
    bus.AddObserver(Count, [&](int32_t n) { counts.push_back(n); });
    bus.Post(Ping);
    // The inner post is delivered before the outer one returns, so the count is already there
    // without any further call.
    EXPECT_EQ(counts, std::vector<int32_t>{5});
}

} // namespace
