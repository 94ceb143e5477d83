/*
 * Drives SaveFile through real files in a temporary folder and checks what it returns, what it
 * logs and what it leaves on disk. Round trips use its own writers and readers, while Sealed
 * builds files byte by byte so that either side can be checked without the other. Damaged or wrong
 * files must read as missing, be moved aside under a new name and cost one log line. Refused or
 * failed writes must leave the old file and no temporaries.
 */
#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"
#include "TestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace ng {
namespace {

namespace fs = std::filesystem;
using test::FilesStartingWith;
using test::ReadWholeFile;
using test::WriteWholeFile;

// A save file built by hand the way the format is documented, so the tests notice if the
// bytes on disk ever change under saves already written.
std::string Sealed(uint16_t kind, const std::string& payload, uint16_t version = 1) {
    std::string bytes = "NGSF";
    // Appends the low `count` bytes of `value`, lowest first, so the result does not depend on the
    // byte order of the machine.
    auto put = [&](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(version, 2);
    put(kind, 2);
    // The length counts the payload alone, neither the 12 header bytes nor the checksum.
    put(static_cast<uint32_t>(payload.size()), 4);
    bytes += payload;
    unsigned char sum[crypto_generichash_BYTES];
    // Unkeyed hash over header and payload together, so a changed version, kind or length also
    // breaks the sum. It has to run before the sum is appended.
    crypto_generichash(sum, sizeof sum, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    bytes.append(reinterpret_cast<const char*>(sum), sizeof sum);
    return bytes;
}

// The four-byte form used for counts and for ints in a payload: 5 becomes 05 00 00 00, and -2 cast
// to unsigned becomes FE FF FF FF.
std::string LittleEndian(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// gtest builds a new fixture for each test, so the folder and the file in it are not shared
// between tests.
class SaveFileTest : public ::testing::Test {
protected:
    fs::path File() const { return temp.Path() / "progress.sav"; }
    // Set-aside copies are found by prefix because the part after "damaged-" differs from copy to
    // copy.
    std::vector<fs::path> Aside() const { return FilesStartingWith(temp.Path(), "progress.sav.damaged-"); }
    // Everything in the folder besides the save file and copies kept aside: leftovers.
    std::vector<fs::path> Leftovers() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(temp.Path())) {
            std::string name = entry.path().filename().string();
            if (name != "progress.sav" && !name.starts_with("progress.sav.damaged-")) found.push_back(entry.path());
        }
        return found;
    }

    test::TempFolder temp;
};

// The kinds share one path, so each write also replaces a file of other contents or another kind.
// The readers return optionals, so an empty list must come back as a present, empty value and not
// as nothing.
TEST_F(SaveFileTest, EveryKindRoundTripsExactly) {
    std::vector<bool> pattern;
    for (int i = 0; i < 38; ++i) pattern.push_back(i % 3 == 0);
    // The last list holds exactly EntryLimit values: the limit itself is allowed, and only one
    // more is refused.
    for (const std::vector<bool>& values : {std::vector<bool>{}, std::vector<bool>{true}, pattern,
                                            std::vector<bool>(SaveFile::EntryLimit, true)}) {
        ASSERT_TRUE(SaveFile::WriteBools(File(), values));
        EXPECT_EQ(SaveFile::ReadBools(File()), values);
    }
    for (int32_t value : {0, 1, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        ASSERT_TRUE(SaveFile::WriteInt(File(), value));
        EXPECT_EQ(SaveFile::ReadInt(File()), value);
    }
    for (const std::vector<int32_t>& values :
         {std::vector<int32_t>{}, std::vector<int32_t>{7, -7, std::numeric_limits<int32_t>::min()},
          std::vector<int32_t>(SaveFile::EntryLimit, -123456)}) {
        ASSERT_TRUE(SaveFile::WriteInts(File(), values));
        EXPECT_EQ(SaveFile::ReadInts(File()), values);
    }
    // The text with a nul needs its length of 10 spelled out, or it would end after "nul". The 200
    // longest texts take 4 + 200 * (2 + 256) = 51604 payload bytes, which with 44 bytes of header
    // and checksum stays below the 65536-byte file limit.
    for (const std::vector<std::string>& values :
         {std::vector<std::string>{}, std::vector<std::string>{""},
          std::vector<std::string>{"Mansion", "Ch\xC3\xA2teau", std::string("nul\0inside", 10),
                                   std::string(SaveFile::TextLimit, 'z')},
          std::vector<std::string>(200, std::string(SaveFile::TextLimit, 'q'))}) {
        ASSERT_TRUE(SaveFile::WriteTexts(File(), values));
        EXPECT_EQ(SaveFile::ReadTexts(File()), values);
    }
    EXPECT_TRUE(Leftovers().empty()) << "no temporary file stays behind";
    EXPECT_TRUE(Aside().empty());
}

TEST_F(SaveFileTest, TheBytesOnDiskAreTheDocumentedFormat) {
    // Only this first pair checks the writer; the files below are built by hand and check the
    // readers.
    ASSERT_TRUE(SaveFile::WriteInt(File(), -2));
    EXPECT_EQ(ReadWholeFile(File()), Sealed(2, LittleEndian(static_cast<uint32_t>(-2))));

    // A count and then one byte for each bool. The explicit length keeps the zero byte from ending
    // the string.
    WriteWholeFile(File(), Sealed(1, LittleEndian(3) + std::string("\1\0\1", 3)));
    EXPECT_EQ(SaveFile::ReadBools(File()), (std::vector<bool>{true, false, true}));
    // 0xFFFFFFFF must come back as -1, so the stored bits are read as signed.
    WriteWholeFile(File(), Sealed(3, LittleEndian(2) + LittleEndian(5) + LittleEndian(0xFFFFFFFF)));
    EXPECT_EQ(SaveFile::ReadInts(File()), (std::vector<int32_t>{5, -1}));
    // Each text has a two-byte length before its bytes: 2 and "ab", then 0 and nothing, which
    // reads as an empty text.
    WriteWholeFile(File(), Sealed(4, LittleEndian(2) + std::string("\2\0ab\0\0", 6)));
    EXPECT_EQ(SaveFile::ReadTexts(File()), (std::vector<std::string>{"ab", ""}));
}

TEST_F(SaveFileTest, AMissingFileReadsAsMissingQuietly) {
    LogCapture log;
    // This tests whether the optional holds a value; a stored 0 would count as read.
    EXPECT_FALSE(SaveFile::ReadInt(File()));
    // A missing parent folder is treated like a missing file, not as an error worth logging.
    EXPECT_FALSE(SaveFile::ReadBools(temp.Path() / "no-such-folder" / "progress.sav"));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(SaveFileTest, PathForNamesAFileInTheDataFolder) {
    EXPECT_EQ(SaveFile::PathFor("journal.sav").filename(), "journal.sav");
    EXPECT_FALSE(SaveFile::PathFor("journal.sav").parent_path().empty());
}

TEST_F(SaveFileTest, AWriteClearsTemporariesLeftByWritersThatAreGone) {
    // Gives a process id that belonged to a real process which has ended. The wait matters: an
    // unreaped child would still hold its id as a zombie.
    pid_t gone = fork();
    // _exit leaves without running the exit handlers or flushing the buffers inherited from the
    // test program.
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    // Temporaries are named after the save file, then the writer's process id, then a number. The
    // id is what tells an abandoned one from one still in use.
    const fs::path abandoned = File().string() + ".tmp-" + std::to_string(gone) + "-0";
    const fs::path running = File().string() + ".tmp-1-0";  // init never goes away
    // Carries this process's own id, so it counts as in use although no write here made it.
    const fs::path ours = File().string() + ".tmp-" + std::to_string(getpid()) + "-999";
    const fs::path otherFile = temp.Path() / ("journal.sav.tmp-" + std::to_string(gone) + "-0");
    for (const fs::path& file : {abandoned, running, ours, otherFile}) WriteWholeFile(file, "half");

    ASSERT_TRUE(SaveFile::WriteInt(File(), 1));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(ours));
    EXPECT_TRUE(fs::exists(otherFile)) << "another file's temporaries are its own writes' business";
}

// One way to ruin a good save, with the complaint expected for it.
struct BadFile {
    const char* name;
    // Spoils the file at `file`, which holds the ints {1, 2, 3} as written by SaveFile.
    std::function<void(const fs::path& file)> spoil;
    const char* logged;  // a part of the one log line that says what is wrong
};

// gtest finds this by argument type, so it has to be in the same namespace as BadFile. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// Returns the shortened bytes and leaves the file alone. The whole file is read before the
// caller's WriteWholeFile truncates it.
std::string Cut(const fs::path& file, size_t keep) { return ReadWholeFile(file).substr(0, keep); }

// Inverts one bit of one byte. A position past the end means the last byte, so 1000 hits byte 59
// of a 60-byte file. The file must not be empty.
std::string Flip(const fs::path& file, size_t at) {
    std::string bytes = ReadWholeFile(file);
    bytes.at(at < bytes.size() ? at : bytes.size() - 1) ^= 0x10;
    return bytes;
}

// Adds GetParam to the existing fixture. TestWithParam would bring in a second ::testing::Test
// base.
class SaveFileBadTest : public SaveFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SaveFileBadTest, ReadsAsMissingIsKeptAsideOnceAndTheNextWriteWorks) {
    // This file is 60 bytes: 12 of header, 16 of payload (the count and three ints) and 32 of
    // checksum. The cuts and flips in the list of cases are positions in it.
    ASSERT_TRUE(SaveFile::WriteInts(File(), {1, 2, 3}));
    GetParam().spoil(File());
    std::error_code ignored;
    // Only a plain file's bytes can be compared (a pipe would block the read).
    const bool plain = fs::is_regular_file(fs::symlink_status(File()));
    const std::string spoiled = plain ? ReadWholeFile(File()) : std::string();

    {
        LogCapture log;
        EXPECT_FALSE(SaveFile::ReadInts(File()));
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
        EXPECT_TRUE(log.Contains(File().string())) << log.Text();
        EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Text();
    }
    auto aside = Aside();
    // Stops here on failure, because aside[0] is used next.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].filename().string().rfind("progress.sav.damaged-", 0), 0u);
    if (plain) {
        EXPECT_EQ(ReadWholeFile(aside[0]), spoiled) << "the copy is the spoiled file, untouched";
    }
    // In the symbolic link case the target still exists, so a link left in place would count as
    // existing and fail this.
    EXPECT_FALSE(fs::exists(File(), ignored));

    {
        LogCapture log;
        // The second read shows that setting aside happens once: it finds no file, makes no copy
        // and stays quiet.
        EXPECT_FALSE(SaveFile::ReadInts(File()));
        EXPECT_EQ(log.Text(), "") << "the bad file is gone; what is left is a missing file";
    }
    ASSERT_TRUE(SaveFile::WriteInts(File(), {4, 5}));
    EXPECT_EQ(SaveFile::ReadInts(File()), (std::vector<int32_t>{4, 5}));
    // Still the one copy from the first read; a good write and read add none.
    EXPECT_EQ(Aside().size(), 1u);
}

// Keeping 7, 20 or 40 bytes ends inside header, payload or checksum. Flipping byte 9 turns length
// 16 into 4112, more than the file has; flipping byte 8 turns it into 0, leaving 16 bytes too
// many. Version 17 (byte 4) is reported as a version, but kind 19 (byte 6) as a checksum error, so
// the version is judged before the sum and the kind after it. UnknownKind is therefore sealed
// properly. CountOverTheLimit has no entries yet reports the limit, so that check precedes
// matching the count to the payload.
INSTANTIATE_TEST_SUITE_P(
    Spoiled, SaveFileBadTest,
    ::testing::Values(
        BadFile{"Empty", [](const fs::path& f) { WriteWholeFile(f, ""); }, "truncated"},
        BadFile{"CutInTheHeader", [](const fs::path& f) { WriteWholeFile(f, Cut(f, 7)); }, "truncated"},
        BadFile{"CutInThePayload", [](const fs::path& f) { WriteWholeFile(f, Cut(f, 20)); }, "truncated"},
        BadFile{"CutInTheChecksum", [](const fs::path& f) { WriteWholeFile(f, Cut(f, 40)); }, "truncated"},
        BadFile{"OneByteShort",
                [](const fs::path& f) { WriteWholeFile(f, Cut(f, ReadWholeFile(f).size() - 1)); }, "truncated"},
        BadFile{"TrailingBytes", [](const fs::path& f) { WriteWholeFile(f, ReadWholeFile(f) + "x"); }, "after its end"},
        BadFile{"FlippedPayloadByte", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 16)); }, "checksum"},
        BadFile{"FlippedChecksumByte", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 1000)); }, "checksum"},
        BadFile{"FlippedKindByte", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 6)); }, "checksum"},
        BadFile{"LengthGrown", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 9)); }, "truncated"},
        BadFile{"LengthShrunk", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 8)); }, "after its end"},
        BadFile{"FlippedVersionByte", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 4)); }, "format version"},
        BadFile{"FlippedMagicByte", [](const fs::path& f) { WriteWholeFile(f, Flip(f, 0)); }, "not a Nightglass save"},
        BadFile{"SomeOtherProgramsFile",
                [](const fs::path& f) { WriteWholeFile(f, std::string("SQLite format 3\0", 16) + std::string(84, '\0')); },
                "not a Nightglass save"},
        BadFile{"BoolsReadAsInts", [](const fs::path& f) { SaveFile::WriteBools(f, {true, false}); },
                "holds a list of bools, not a list of ints"},
        BadFile{"IntReadAsInts", [](const fs::path& f) { SaveFile::WriteInt(f, 3); }, "holds an int, not a list of ints"},
        BadFile{"UnknownKind", [](const fs::path& f) { WriteWholeFile(f, Sealed(77, LittleEndian(0))); },
                "unknown kind"},
        BadFile{"CountPastTheEntries",
                [](const fs::path& f) { WriteWholeFile(f, Sealed(3, LittleEndian(3) + LittleEndian(1))); },
                "do not fill it"},
        BadFile{"CountOverTheLimit",
                [](const fs::path& f) { WriteWholeFile(f, Sealed(3, LittleEndian(SaveFile::EntryLimit + 1))); },
                "4096-entry limit"},
        BadFile{"OverTheSizeLimit",
                [](const fs::path& f) { WriteWholeFile(f, ReadWholeFile(f) + std::string(SaveFile::FileLimit, 'x')); },
                "65536-byte limit"},
        BadFile{"AFolder",
                [](const fs::path& f) {
                    fs::remove(f);
                    // The folder is not empty, so setting it aside has to move it with its
                    // contents.
                    fs::create_directories(f / "inside");
                },
                "a folder"},
        BadFile{"ASymbolicLink",
                [](const fs::path& f) {
                    // The good save lives on under the other name, so the link leads to valid data
                    // and is refused only for being a link.
                    fs::rename(f, f.string() + ".real");
                    fs::create_symlink(f.string() + ".real", f);
                },
                "symbolic link"},
        BadFile{"ANamedPipe",
                [](const fs::path& f) {
                    fs::remove(f);
                    // Opening a pipe for reading normally blocks until a writer appears, so the
                    // reader must recognise it without waiting. A failed ASSERT leaves only this
                    // lambda, not the test.
                    ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
                },
                "a special file"}));

TEST_F(SaveFileTest, ListAndTextLimitsHoldForReadingToo) {
    struct Case {
        const char* name;
        uint16_t kind;
        // Sealed with a correct length and checksum, so only the check of the contents can refuse
        // it.
        std::string payload;
        const char* logged;
    };
    // Each payload breaks one rule. The long text declares 0x0101 = 257 bytes and really has them,
    // so only the limit stops it; the next declares 9 and has 3. The short int has two of its four
    // bytes.
    const Case cases[] = {
        {"bool that is neither", 1, LittleEndian(2) + std::string("\1\2", 2), "neither true nor false"},
        {"too many bools", 1, LittleEndian(SaveFile::EntryLimit + 1) + std::string(SaveFile::EntryLimit + 1, '\1'),
         "4096-entry limit"},
        {"text over the limit", 4, LittleEndian(1) + std::string("\x01\x01", 2) + std::string(257, 'a'),
         "256-byte limit"},
        {"text past the end", 4, LittleEndian(1) + std::string("\x09\0abc", 5), "do not fill it"},
        {"an int too short", 2, "\1\2", "do not fill it"},
    };
    const fs::path file = temp.Path() / "limits.sav";
    for (const Case& c : cases) {
        WriteWholeFile(file, Sealed(c.kind, c.payload));
        LogCapture log;
        // The reader must match the kind, or the file would be refused for its kind before its
        // contents were looked at.
        bool read = c.kind == 1 ? SaveFile::ReadBools(file).has_value()
                  : c.kind == 2 ? SaveFile::ReadInt(file).has_value()
                                : SaveFile::ReadTexts(file).has_value();
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(log.Count("\n"), 1) << c.name << ": " << log.Text();
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.Text();
        EXPECT_FALSE(fs::exists(file)) << c.name;
    }
}

TEST_F(SaveFileTest, ADamagedCopyNeverReplacesAnEarlierOne) {
    for (int round = 0; round < 3; ++round) {
        // No magic at the start, so each round is refused and set aside. The rounds follow each
        // other at once, so names that differed only by a coarse clock would collide.
        WriteWholeFile(File(), "damaged " + std::to_string(round));
        EXPECT_FALSE(SaveFile::ReadInt(File()));
    }
    auto aside = Aside();
    ASSERT_EQ(aside.size(), 3u);
    // Compared as a set, since a folder is listed in no particular order.
    std::set<std::string> kept;
    for (const auto& copy : aside) kept.insert(ReadWholeFile(copy));
    EXPECT_EQ(kept, (std::set<std::string>{"damaged 0", "damaged 1", "damaged 2"}));
}

// Writes that cannot go through: refused values, a missing folder, a full disk (a file size
// limit stands in, since it holds even for root) and, for a user who is not root, a folder
// that is not writable. The old file always stays as it was.
TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(SaveFile::WriteTexts(File(), {"old"}));
    const std::string before = ReadWholeFile(File());
    // Checks one failing write: it returns false, logs one line, and leaves the old bytes and no
    // temporary.
    auto expectOneLineAndTheOldFile = [&](const char* name, const std::function<bool()>& write) {
        LogCapture log;
        EXPECT_FALSE(write()) << name;
        EXPECT_EQ(log.Count("\n"), 1) << name << ": " << log.Text();
        EXPECT_TRUE(log.Contains("not written")) << name << ": " << log.Text();
        EXPECT_EQ(ReadWholeFile(File()), before) << name;
        EXPECT_TRUE(Leftovers().empty()) << name;
    };

    expectOneLineAndTheOldFile("too many entries", [&] { return SaveFile::WriteBools(File(), std::vector<bool>(4097)); });
    expectOneLineAndTheOldFile("too many ints", [&] { return SaveFile::WriteInts(File(), std::vector<int32_t>(4097)); });
    // One good text does not help: the list is refused as a whole when any entry is over the
    // limit.
    expectOneLineAndTheOldFile("text too long", [&] { return SaveFile::WriteTexts(File(), {"a", std::string(257, 'b')}); });
    // Here 300 entries and each text are within their limits, but 300 * (2 + 256) = 77400 bytes
    // are over the file limit.
    expectOneLineAndTheOldFile("file too large", [&] {
        return SaveFile::WriteTexts(File(), std::vector<std::string>(300, std::string(SaveFile::TextLimit, 'c')));
    });
    expectOneLineAndTheOldFile("disk full", [&] {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        // The new file would need 12 + 4 + 2 + 3 + 32 = 53 bytes, so the write fails part way.
        // Only the soft limit is lowered, which lets the process raise it again without
        // privileges.
        tiny.rlim_cur = 16;
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        bool written = SaveFile::WriteTexts(File(), {"new"});
        // The limit covers the whole process, so it is lifted before anything else writes a file.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        return written;
    });
    if (geteuid() != 0) {
        expectOneLineAndTheOldFile("folder not writable", [&] {
            // Without write permission on the folder no new file can be created in it, even though
            // the save itself could be opened.
            chmod(temp.Path().c_str(), 0500);
            bool written = SaveFile::WriteTexts(File(), {"new"});
            // Restored before the checks, which list the folder, and before the folder is removed.
            chmod(temp.Path().c_str(), 0700);
            return written;
        });
    }
    EXPECT_EQ(SaveFile::ReadTexts(File()), (std::vector<std::string>{"old"}));

    LogCapture log;
    EXPECT_FALSE(SaveFile::WriteInt(temp.Path() / "missing" / "progress.sav", 1));
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains((temp.Path() / "missing" / "progress.sav").string())) << log.Text();
}

TEST_F(SaveFileTest, ASaveThatKeepsFailingTheSameWayIsLoggedOncePerFile) {
    const fs::path missing = temp.Path() / "missing";
    LogCapture log;
    // The two files fail in turn, so remembering only the latest failure would log all 20 attempts
    // instead of two lines.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(SaveFile::WriteInt(missing / "coins.sav", i));
        EXPECT_FALSE(SaveFile::WriteTexts(missing / "owned.sav", {"Rat"}));
    }
    EXPECT_EQ(log.Count("\n"), 2) << log.Text();
    EXPECT_EQ(log.Count("coins.sav not written"), 1) << log.Text();
    EXPECT_EQ(log.Count("owned.sav not written"), 1) << log.Text();

    // Once the folder is back, saving works again.
    fs::create_directory(missing);
    // The remembered failure silences the log only; later writes are still tried.
    EXPECT_TRUE(SaveFile::WriteInt(missing / "coins.sav", 5));
    EXPECT_EQ(SaveFile::ReadInt(missing / "coins.sav"), 5);
}

} // namespace
} // namespace ng
