#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/Storage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// A writer process saves a rising value to every store, one store after the other, and
// tells the parent each time a write has returned. The parent kills it at a random moment,
// opens everything again and checks that each store holds what was last confirmed, or the
// write that was in flight, and nothing else: no lost value, no garbage, no false alarm
// from the tamper check. NIGHTGLASS_CRASH_SEED=<n> replays a run.

namespace ng {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum StoreId : uint32_t { Obscured, Preference, SavedInt, SavedBools, StoreCount };
constexpr std::array<const char*, StoreCount> StoreNames = {"obscured", "preference", "save int", "save bools"};

constexpr int Trials = 300;
constexpr int MaxKillDelayMicroseconds = 40000;
constexpr size_t PatternSize = 38;
constexpr const char* IntFile = "trial-int.sav";
constexpr const char* BoolsFile = "trial-bools.sav";

// Bits 0..31 carry the value and bits 32..37 a check on it, so a list from any other
// write, or a mix of two, is told apart from the value's own.
std::vector<bool> Pattern(int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    const uint32_t check = (bits * 37u + 11u) % 64u;
    std::vector<bool> pattern(PatternSize);
    for (size_t i = 0; i < 32; ++i) pattern[i] = (bits >> i) & 1u;
    for (size_t i = 0; i < 6; ++i) pattern[32 + i] = (check >> i) & 1u;
    return pattern;
}

std::optional<int32_t> ValueOfPattern(const std::vector<bool>& pattern) {
    if (pattern.size() != PatternSize) return std::nullopt;
    uint32_t bits = 0;
    for (size_t i = 0; i < 32; ++i) bits |= static_cast<uint32_t>(pattern[i]) << i;
    const auto value = static_cast<int32_t>(bits);
    if (Pattern(value) != pattern) return std::nullopt;
    return value;
}

struct Report {
    uint32_t store;
    int32_t value;
};

// Never returns: the parent ends it with SIGKILL.
[[noreturn]] void RunWriter(const fs::path& folder, int32_t first, int reportFd, pid_t parent) {
    // Dies with the parent, so a failed test cannot leave a writer running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    Storage storage(folder);
    auto report = [&](StoreId store, int32_t value) {
        const Report sent{store, value};
        // Each report is smaller than PIPE_BUF, so it arrives whole or not at all.
        if (write(reportFd, &sent, sizeof sent) != static_cast<ssize_t>(sizeof sent)) _exit(2);
    };
    for (int32_t value = first;; ++value) {
        storage.Obscured().SetInt("COINS", value);
        report(Obscured, value);
        storage.Preferences().SetInt("TrialValue", value);
        report(Preference, value);
        if (SaveFile::WriteInt(folder / IntFile, value)) report(SavedInt, value);
        if (SaveFile::WriteBools(folder / BoolsFile, Pattern(value))) report(SavedBools, value);
    }
}

// What one store must hold after a kill: the last value confirmed (none before the first),
// or the one that was being written.
struct Expectation {
    std::optional<int32_t> confirmed;
    int32_t inFlight = 1;
};

struct Tally {
    int trials = 0;
    long confirmed = 0;
    int lost = 0;
    int garbage = 0;
    int tamperTrips = 0;
    std::array<int, StoreCount> landedInFlight{};
};

// Runs one writer until `delay` has passed, reading its reports as they come, then kills
// it and reads what is left in the pipe. Returns false if the writer could not be started.
bool RunAndKill(const fs::path& folder, int32_t first, std::chrono::microseconds delay,
                std::array<Expectation, StoreCount>& expected, Tally& tally) {
    int reports[2];
    if (pipe(reports) != 0) return false;
    const pid_t parent = getpid();
    const pid_t writer = fork();
    if (writer < 0) return false;
    if (writer == 0) {
        close(reports[0]);
        RunWriter(folder, first, reports[1], parent);
    }
    close(reports[1]);

    auto take = [&](const Report& report) {
        if (report.store >= StoreCount) return;
        expected[report.store].confirmed = report.value;
        expected[report.store].inFlight = report.value + 1;
        ++tally.confirmed;
    };
    std::vector<char> pending;
    auto readSome = [&]() {
        char buffer[4096];
        ssize_t got = read(reports[0], buffer, sizeof buffer);
        if (got <= 0) return false;
        pending.insert(pending.end(), buffer, buffer + got);
        size_t whole = pending.size() / sizeof(Report) * sizeof(Report);
        for (size_t at = 0; at < whole; at += sizeof(Report)) {
            Report report{};
            std::memcpy(&report, pending.data() + at, sizeof report);
            take(report);
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole));
        return true;
    };

    const Clock::time_point killAt = Clock::now() + delay;
    for (Clock::time_point now = Clock::now(); now < killAt; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - now).count();
        pollfd ready{reports[0], POLLIN, 0};
        // Rounds up to whole milliseconds; the last stretch spins on a zero timeout.
        if (poll(&ready, 1, static_cast<int>(left)) > 0 && (ready.revents & (POLLIN | POLLHUP))) {
            if (!readSome()) break;
        }
    }
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    while (readSome()) {
    }
    close(reports[0]);
    return true;
}

// Reads every store as the next start of the game would; counts what is wrong and moves
// the expectations on to what was found.
void CheckStores(const fs::path& folder, std::array<Expectation, StoreCount>& expected, Tally& tally,
                 std::ostringstream& problems) {
    LogCapture log;
    std::array<std::optional<int32_t>, StoreCount> found;
    bool unreadable[StoreCount] = {};
    {
        Storage storage(folder);
        if (storage.Obscured().HasKey("COINS")) {
            if (storage.Obscured().IsTampered("COINS")) ++tally.tamperTrips;
            found[Obscured] = storage.Obscured().GetInt("COINS", -1);
        }
        if (storage.Preferences().HasKey("TrialValue")) found[Preference] = storage.Preferences().GetInt("TrialValue", -1);
    }
    const bool intThere = fs::exists(folder / IntFile);
    found[SavedInt] = SaveFile::ReadInt(folder / IntFile);
    unreadable[SavedInt] = intThere && !found[SavedInt];
    const bool boolsThere = fs::exists(folder / BoolsFile);
    if (auto pattern = SaveFile::ReadBools(folder / BoolsFile)) {
        found[SavedBools] = ValueOfPattern(*pattern);
        unreadable[SavedBools] = !found[SavedBools];
    } else {
        unreadable[SavedBools] = boolsThere;
    }
    if (log.Contains("tampered")) ++tally.tamperTrips;

    for (uint32_t store = 0; store < StoreCount; ++store) {
        Expectation& expect = expected[store];
        const std::optional<int32_t>& value = found[store];
        auto describe = [&](const char* what) {
            problems << "trial " << tally.trials << ": " << StoreNames[store] << " " << what << " (read "
                     << (value ? std::to_string(*value) : "nothing") << ", confirmed "
                     << (expect.confirmed ? std::to_string(*expect.confirmed) : "nothing") << ", in flight "
                     << expect.inFlight << ")\n";
        };
        if (unreadable[store]) {
            ++tally.garbage;
            describe("unreadable");
        } else if (value && *value == expect.inFlight) {
            ++tally.landedInFlight[store];
        } else if (value == expect.confirmed) {
            // As confirmed (or, before the first confirmation, still nothing).
        } else if (!value || (expect.confirmed && *value < *expect.confirmed)) {
            ++tally.lost;
            describe("lost its value");
        } else {
            ++tally.garbage;
            describe("holds garbage");
        }
        if (value) expect.confirmed = *value;
    }
    if (!log.Text().empty()) problems << "trial " << tally.trials << " logged: " << log.Text();
}

TEST(CrashTrialTest, EveryStoreHoldsTheLastConfirmedValueOrTheOneInFlightAfterAKill) {
    std::random_device entropy;
    const char* replay = std::getenv("NIGHTGLASS_CRASH_SEED");
    const unsigned seed = replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : entropy();
    std::cout << "crash trials: seed " << seed << " (replay with NIGHTGLASS_CRASH_SEED=" << seed << ")" << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelay(0, MaxKillDelayMicroseconds);

    test::TempFolder temp;
    const Clock::time_point started = Clock::now();
    std::array<Expectation, StoreCount> expected{};
    Tally tally;
    std::ostringstream problems;
    int32_t next = 1;
    for (tally.trials = 0; tally.trials < Trials;) {
        // Every store starts the trial at the same value, one past the highest anywhere.
        for (Expectation& expect : expected) expect.inFlight = next;
        ASSERT_TRUE(RunAndKill(temp.Path(), next, std::chrono::microseconds(killDelay(random)), expected, tally));
        ++tally.trials;
        CheckStores(temp.Path(), expected, tally, problems);
        for (const Expectation& expect : expected) {
            if (expect.confirmed && *expect.confirmed >= next) next = *expect.confirmed + 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // Writers killed mid-save leave temporaries that later writes clear; only the last
    // few trials' can still be here.
    int temporariesLeft = 0;
    for (const auto& entry : fs::directory_iterator(temp.Path())) {
        temporariesLeft += entry.path().filename().string().find(".sav.tmp-") != std::string::npos;
    }

    std::cout << "crash trials: " << tally.trials << " kills, " << tally.confirmed << " writes confirmed, lost "
              << tally.lost << ", garbage " << tally.garbage << ", tamper trips " << tally.tamperTrips
              << "; in-flight writes found landed: " << StoreNames[0] << " " << tally.landedInFlight[0] << ", "
              << StoreNames[1] << " " << tally.landedInFlight[1] << ", " << StoreNames[2] << " "
              << tally.landedInFlight[2] << ", " << StoreNames[3] << " " << tally.landedInFlight[3]
              << "; temporaries left " << temporariesLeft << "; " << std::fixed << std::setprecision(1) << seconds << " s" << std::endl;
    EXPECT_EQ(tally.lost, 0) << problems.str();
    EXPECT_EQ(tally.garbage, 0) << problems.str();
    EXPECT_EQ(tally.tamperTrips, 0) << problems.str();
    EXPECT_EQ(problems.str(), "");
    EXPECT_GT(next, 1) << "the writer never got a value confirmed; the trials proved nothing";
}

} // namespace
} // namespace ng
