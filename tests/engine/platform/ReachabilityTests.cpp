/*
 * Checks how Reachability decides whether the device is online. An override, if set, answers
 * first, and Application reads and writes that same override; without one the system is asked and
 * its answer is kept for a while. The override is shared by the whole process, so the fixture
 * resets it after each test. The route table parsers take plain text and are tested alone, without
 * a network.
 */
#include "engine/platform/Reachability.h"

#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ng {
namespace {

class ReachabilityTest : public ::testing::Test {
protected:
    // Application::Reset puts the override back to true, so a test that leaves it offline or
    // cleared can't affect the next one.
    void TearDown() override { Application::Reset(); }
};

TEST_F(ReachabilityTest, TheOverrideWinsUntilClearedAndApplicationSetsIt) {
    Reachability::SetOverride(false);
    EXPECT_FALSE(Reachability::IsInternetReachable());
    EXPECT_FALSE(Application::IsInternetReachable());
    Reachability::SetOverride(true);
    EXPECT_TRUE(Application::IsInternetReachable());

    // Setting it through Application must replace the true from above, which shows that there is
    // one override and not two.
    Application::SetInternetReachable(false);
    EXPECT_EQ(Reachability::Override(), std::optional<bool>(false));
    EXPECT_FALSE(Reachability::IsInternetReachable());

    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Override(), std::nullopt);
    Application::Reset();
    EXPECT_EQ(Reachability::Override(), std::optional<bool>(true)) << "tests start online";
    EXPECT_TRUE(Application::IsInternetReachable());
}

TEST_F(ReachabilityTest, TheSystemAnswersAndKeepsItsAnswerBetweenChecks) {
    // Clears the override that Reset leaves behind; otherwise the system would not be asked at
    // all.
    Reachability::SetOverride(std::nullopt);
    // Whatever this machine's network looks like, asking works and a second ask right
    // after is served from the cache with the same answer.
    const bool first = Reachability::IsInternetReachable();
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(Reachability::IsInternetReachable(), first);
}

TEST(RouteTableTest, OnlyUsableDefaultRoutesCount) {
    using Names = std::set<std::string>;
    struct Case {
        const char* name;
        const char* table;
        Names interfaces;
    };
    // The IPv4 table begins with a line of column titles, which must not be taken for a route.
    const char* header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT   \n";
    // A default route has zero as both destination and mask, and its hexadecimal flags decide
    // whether it counts. 0003 is up with a gateway; 0002 lacks the up bit; 0201 is up but carries
    // the reject bit 0200. A gateway is not required, so wg0 with 0001 counts, and its row also
    // lacks the final newline. A row cut off after three columns is skipped.
    const Case v4[] = {
        {"default route", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", {"eth0"}},
        {"only the local network", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", {}},
        {"default route down", "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        {"unreachable default", "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        {"two ways out",
         "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
         "wg0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0",
         {"eth0", "wg0"}},
        {"cut short", "eth0\t00000000\t010200C0\n", {}},
        {"empty", "", {}},
    };
    for (const Case& c : v4) {
        EXPECT_EQ(Reachability::DefaultRouteInterfacesV4(std::string(header) + c.table), c.interfaces) << c.name;
    }

    const std::string zeros(32, '0');
    // Destination and source, each as 32 zeros with prefix length 00, which together match any
    // address. The IPv6 table has no title line.
    const std::string anywhere = zeros + " 00 " + zeros + " 00 ";
    const struct {
        const char* name;
        std::string table;
        Names interfaces;
    } v6[] = {
        {"default route", anywhere + "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
         {"eth0"}},
        {"loopback's unreachable default", anywhere + zeros + " ffffffff 00000001 00000000 00200200       lo\n", {}},
        {"a prefix, not a default",
         "fd000000000000000000000000000000 40 " + zeros + " 00 " + zeros + " 00000100 00000001 00000000 00000001 eth0\n",
         {}},
    };
    for (const auto& c : v6) EXPECT_EQ(Reachability::DefaultRouteInterfacesV6(c.table), c.interfaces) << c.name;
}

} // namespace
} // namespace ng
