#pragma once
// Whether the internet can be reached, as the machine itself says: some interface that is
// up and running, not loopback, holding a routable address, with a default route through
// it. The answer is cached and checked again at most every few seconds, so asking every
// frame costs no system calls. Tests and --offline pin the answer with an override.

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ng {

class Reachability {
public:
    // How long a system answer is trusted (steady clock) before the machine is asked again.
    static constexpr std::chrono::seconds RecheckAfter{5};

    static bool IsInternetReachable();                       // the override when set, else the system's answer
    static void SetOverride(std::optional<bool> reachable);  // tests, --offline; nullopt: ask the system
    static std::optional<bool> Override();

    // The interfaces a usable default route leaves through, read from the text of
    // /proc/net/route and /proc/net/ipv6_route. Separate from the check for the tests.
    static std::set<std::string> DefaultRouteInterfacesV4(std::string_view routeTable);
    static std::set<std::string> DefaultRouteInterfacesV6(std::string_view routeTable);
};

} // namespace ng
