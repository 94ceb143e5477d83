/*
 * Decides whether the machine has a way out to the internet by comparing two sets of interface
 * names: those that are up with a usable address, and those a default route leaves through. One
 * name in both sets is enough, and no packet is sent. The route tables are read as text, then
 * parsed by functions that touch neither the system nor the lock. The override and the last system
 * answer live in one process-wide state behind a mutex.
 */
#include "engine/platform/Reachability.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace ng {
namespace {

// A routing table with more entries than this is not a desktop's; what was read is used.
constexpr size_t RouteTableLimit = 64 * 1024;
constexpr uint32_t RouteUp = 0x0001;      // RTF_UP
constexpr uint32_t RouteReject = 0x0200;  // RTF_REJECT: "unreachable" routes, kept by some distributions

// The mutex guards the other fields. While checkedAt is empty the system has not been asked, so
// the initial false is never handed out as an answer.
struct ReachabilityState {
    std::mutex mutex;
    std::optional<bool> override;
    std::optional<std::chrono::steady_clock::time_point> checkedAt;
    bool systemAnswer = false;
};

ReachabilityState& State() {
    static ReachabilityState state;
    return state;
}

// Splits on runs of spaces and tabs, so padding never yields an empty field. The views point into
// the line and last only as long as its text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > at) fields.push_back(line.substr(at, end - at));
        at = end;
    }
    return fields;
}

// A last line without a newline is still visited, and a final newline adds no empty line: "a\nb"
// and "a\nb\n" both give two visits.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Looks at digits, not a number, because an IPv6 destination has 32 of them and Hex takes at most
// 8.
bool AllZeros(std::string_view hex) { return !hex.empty() && hex.find_first_not_of('0') == std::string_view::npos; }

// Eight digits fill the 32 bits exactly, so no shift loses one. "0003" gives 3; a sign or an 0x
// prefix gives nothing.
std::optional<uint32_t> Hex(std::string_view text) {
    if (text.empty() || text.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

// Flags that do not parse count as unusable. 0003 passes; 0201 is up but also rejects, so it
// fails.
bool UsableRoute(std::string_view flagsText) {
    auto flags = Hex(flagsText);
    return flags && (*flags & RouteUp) && !(*flags & RouteReject);
}

// Reads at most RouteTableLimit bytes; an empty text when the file is not there (no IPv6).
std::string ReadRouteTable(const char* file) {
    std::string text;
    std::FILE* stream = std::fopen(file, "re");
    if (!stream) return text;
    char buffer[4096];
    size_t got = 0;
    // Reads until nothing comes back instead of asking for the size first, because files under
    // /proc report a size of zero.
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        if (text.size() + got > RouteTableLimit) {
            static std::once_flag warned;
            std::call_once(warned, [&] {
                Log::Warning(std::string("network: ") + file + " is longer than the " + std::to_string(RouteTableLimit) +
                             "-byte limit; only its beginning is read");
            });
            text.append(buffer, RouteTableLimit - text.size());
            break;
        }
        text.append(buffer, got);
    }
    std::fclose(stream);
    return text;
}

bool IsRoutableV4(const sockaddr* address) {
    const uint32_t host = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    const bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254/16: what a machine gives itself without DHCP
    return host != 0 && (host >> 24) != 127 && !linkLocal;
}

bool IsRoutableV6(const sockaddr* address) {
    const in6_addr& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_UNSPECIFIED(&bytes) && !IN6_IS_ADDR_LOOPBACK(&bytes) && !IN6_IS_ADDR_LINKLOCAL(&bytes);
}

// Names of the interfaces that are up, running (carrier present), not loopback, and
// hold an address beyond their own link.
std::set<std::string> UsableInterfaces() {
    std::set<std::string> usable;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return usable;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // The list has one entry per address, and ifa_addr can be null. The set folds an interface
        // with several addresses into one name.
        if (!entry->ifa_addr || !entry->ifa_name) continue;
        const unsigned flags = entry->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        const int family = entry->ifa_addr->sa_family;
        if ((family == AF_INET && IsRoutableV4(entry->ifa_addr)) || (family == AF_INET6 && IsRoutableV6(entry->ifa_addr))) {
            usable.insert(entry->ifa_name);
        }
    }
    freeifaddrs(list);
    return usable;
}

// Without a usable interface no route can help, so neither table is read. The IPv6 table is read
// only when no IPv4 route matched.
bool AskTheSystem() {
    const std::set<std::string> usable = UsableInterfaces();
    if (usable.empty()) return false;
    for (const std::string& name : Reachability::DefaultRouteInterfacesV4(ReadRouteTable("/proc/net/route"))) {
        if (usable.count(name)) return true;
    }
    for (const std::string& name : Reachability::DefaultRouteInterfacesV6(ReadRouteTable("/proc/net/ipv6_route"))) {
        if (usable.count(name)) return true;
    }
    return false;
}

} // namespace

// The lock is held during the system check, so threads arriving together wait and share one
// answer. An answer taken at second 10 serves until second 15.
bool Reachability::IsInternetReachable() {
    ReachabilityState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.override) return *state.override;
    const auto now = std::chrono::steady_clock::now();
    if (!state.checkedAt || now - *state.checkedAt >= RecheckAfter) {
        state.systemAnswer = AskTheSystem();
        state.checkedAt = now;
    }
    return state.systemAnswer;
}

// Leaves the cached answer alone, so clearing the override can bring back one taken before it was
// set, if that is still recent enough.
void Reachability::SetOverride(std::optional<bool> reachable) {
    ReachabilityState& state = State();
    std::lock_guard lock(state.mutex);
    state.override = reachable;
}

std::optional<bool> Reachability::Override() {
    ReachabilityState& state = State();
    std::lock_guard lock(state.mutex);
    return state.override;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT, after a header line.
std::set<std::string> Reachability::DefaultRouteInterfacesV4(std::string_view routeTable) {
    std::set<std::string> interfaces;
    ForEachLine(routeTable, [&](std::string_view line) {
        const auto fields = Fields(line);
        if (fields.size() < 8 || fields[0] == "Iface") return;
        if (AllZeros(fields[1]) && AllZeros(fields[7]) && UsableRoute(fields[3])) interfaces.emplace(fields[0]);
    });
    return interfaces;
}

// Destination, its prefix length, source, its prefix length, next hop, metric, reference
// count, use count, flags, device; no header.
std::set<std::string> Reachability::DefaultRouteInterfacesV6(std::string_view routeTable) {
    std::set<std::string> interfaces;
    ForEachLine(routeTable, [&](std::string_view line) {
        const auto fields = Fields(line);
        if (fields.size() < 10 || fields[0].size() != 32) return;
        // The prefix length does the mask's work here: 00 matches every address.
        if (AllZeros(fields[0]) && AllZeros(fields[1]) && UsableRoute(fields[8])) interfaces.emplace(fields[9]);
    });
    return interfaces;
}

} // namespace ng
