/*
 * Checks the analytics log by sending events and reading the file back, line by line, from a
 * temporary data folder. The sink is shared by the whole process and can keep its log open between
 * calls, so the fixture closes it around each test. Formatting, awkward text, appending, a change
 * of folder, a log that cannot be opened and two processes writing together are covered. Lines are
 * read straight after sending, so Send() has to have written them by the time it returns.
 */
#include "engine/platform/AnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "ChildProcess.h"
#include "TestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace ng {
namespace {

using test::ReadLines;

class AnalyticsSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Closing first drops whatever an earlier test left open, so the next Send() opens the log
        // in this test's folder.
        AnalyticsSink::Close();
        DataFolder::SetOverride(temp.Path());
    }
    // Runs before the temp member is destroyed, so the log is closed before its folder goes away.
    void TearDown() override {
        AnalyticsSink::Close();
        DataFolder::Reset();
    }

    std::filesystem::path LogFile() const { return temp.Path() / "analytics.log"; }

    test::TempFolder temp;
};

TEST_F(AnalyticsSinkTest, WritesOneObjectPerLineWithParamsInTheGivenOrder) {
    AnalyticsSink::Send("Bag collected", {{"Collected bags", 3}, {"Level", std::string("Forest")}});
    // Widened to double, 0.1f would print as 0.10000000149011612. The expected text has 0.1, so a
    // float must keep its own shortest form.
    AnalyticsSink::Send("Level finished",
                        {{"Time", 0.1f}, {"Precise", 2.5}, {"Halloween", true}, {"Attempts", int32_t{-2}}});
    AnalyticsSink::Send("Game started", {});

    auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"event":"Bag collected","params":{"Collected bags":3,"Level":"Forest"}})");
    // Not alphabetical, and the float prints as the game wrote it, not as its double.
    EXPECT_EQ(lines[1],
              R"({"event":"Level finished","params":{"Time":0.1,"Precise":2.5,"Halloween":true,"Attempts":-2}})");
    EXPECT_EQ(lines[2], R"({"event":"Game started","params":{}})");
    for (const std::string& line : lines) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

TEST_F(AnalyticsSinkTest, TextNeedingEscapesOrNotValidUtf8StillMakesOneParsableLine) {
    // The bytes ff and fe never occur in valid UTF-8, and a raw newline would split the event over
    // two lines.
    AnalyticsSink::Send("Quote \" and\nnewline", {{"Bad bytes", std::string("\xff\xfe ok")}, {"Tab", std::string("\t")}});

    auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), 1u);
    // With exceptions turned off, bad input gives a discarded value, so the assertion can print
    // the offending line.
    auto parsed = nlohmann::json::parse(lines[0], nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << lines[0];
    EXPECT_EQ(parsed["event"], "Quote \" and\nnewline");
    EXPECT_EQ(parsed["params"]["Tab"], "\t");
    // Only the readable tail is compared, which leaves open what the bad bytes are replaced with.
    EXPECT_TRUE(parsed["params"]["Bad bytes"].get<std::string>().ends_with(" ok"));
}

TEST_F(AnalyticsSinkTest, AppendsToTheLogOfEarlierRuns) {
    AnalyticsSink::Send("First", {});
    // Stands in for the end of a run: the next Send() has to reopen the file without truncating
    // it.
    AnalyticsSink::Close();
    AnalyticsSink::Send("Second", {});
    auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "Second");
}

TEST_F(AnalyticsSinkTest, FollowsTheDataFolderWhenItChanges) {
    test::TempFolder other;
    AnalyticsSink::Send("Here", {});
    // There is no Close() here, so the sink has to notice the new folder by itself.
    DataFolder::SetOverride(other.Path());
    AnalyticsSink::Send("There", {});

    EXPECT_EQ(ReadLines(LogFile()).size(), 1u);
    auto otherLines = ReadLines(other.Path() / "analytics.log");
    ASSERT_EQ(otherLines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(otherLines[0])["event"], "There");
}

TEST_F(AnalyticsSinkTest, AnUnwritableLogIsReportedOnceAndEventsAreDropped) {
    // A folder where the log file should be cannot be opened for appending.
    std::filesystem::create_directory(LogFile());
    {
        LogCapture log;
        AnalyticsSink::Send("Lost", {});
        AnalyticsSink::Send("Lost too", {});
        EXPECT_EQ(log.Count("analytics:"), 1) << log.Text();
    }

    // With the obstacle gone, logging must resume without a Close(), and without a further
    // message.
    std::filesystem::remove(LogFile());
    LogCapture log;
    AnalyticsSink::Send("Kept", {});
    AnalyticsSink::Send("Kept too", {});
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(ReadLines(LogFile()).size(), 2u);
}

TEST_F(AnalyticsSinkTest, LinesFromTwoProcessesNeverInterleave) {
    constexpr int Events = 150;
    // Long enough that a buffered writer would split lines across its flushes.
    const std::string padding(700, 'p');
    auto sendAll = [&](const char* who) {
        for (int i = 0; i < Events; ++i) {
            AnalyticsSink::Send("Tick", {{"Who", std::string(who)}, {"Index", i}, {"Padding", padding}});
        }
    };
    // Forked before this test sends anything, while the sink is closed, so each process opens the
    // log for itself instead of inheriting an open file.
    test::ChildProcess child([&] {
        sendAll("child");
        return 0;
    });
    ASSERT_TRUE(child.Started());
    // Opening the gate right before the parent's own loop lets the two write at the same time.
    child.Start();
    sendAll("parent");
    // The file is complete only after the child has exited. Zero also shows that it got through
    // the gate, as it would otherwise exit with 99.
    ASSERT_EQ(child.Wait(), 0);

    auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), 2u * Events);
    int fromChild = 0;
    for (const std::string& line : lines) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line.substr(0, 80);
        if (parsed["params"]["Who"] == "child") ++fromChild;
    }
    // Together with the total of 300 lines, this means that neither side lost any.
    EXPECT_EQ(fromChild, Events);
}

} // namespace
} // namespace ng
