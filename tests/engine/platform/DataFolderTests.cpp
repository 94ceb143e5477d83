/*
 * Pins down which folder the game's data and content come from when several settings compete, and
 * what a content listing lets in. DataFolder keeps its answer in process-wide state, so the tests
 * that use it call Reset around their work, and settings must be in place before the first Get.
 * Variables are set through ScopedEnvironment and files live in a TempFolder owned by the test.
 * The precedence cases share one parameterised test fed from a table.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/ContentFolder.h"
#include "ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace ng {
namespace {

using Value = std::optional<std::string>;

// Paths in a case are relative to the test's temporary folder; "" sets an empty variable.
struct ResolutionCase {
    const char* name;
    // Unlike the three variables below, nullopt here means that SetOverride is not called at all.
    Value override;
    Value dataDir;
    Value xdgDataHome;
    Value home;
    // Has no leading slash, because joining an absolute path onto the temporary folder would
    // discard that folder.
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failures instead
// of raw bytes.
void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.name; }

class DataFolderResolutionTest : public ::testing::TestWithParam<ResolutionCase> {
protected:
    // The override and the resolved path outlive the fixture, so without this the next test could
    // start with this case's folder.
    void TearDown() override { DataFolder::Reset(); }

    // Only text that starts with "/" is moved under the temporary folder: "/env/data" becomes
    // "env/data" inside it. Unset, empty and relative values pass through unchanged, since those
    // cases test exactly that form.
    Value InTemp(const Value& relative) const {
        if (!relative || relative->empty() || !relative->starts_with("/")) return relative;
        return (temp.Path() / relative->substr(1)).string();
    }

    test::TempFolder temp;
    test::ScopedEnvironment environment;
};

TEST_P(DataFolderResolutionTest, PicksTheFirstSettingThatApplies) {
    const ResolutionCase& c = GetParam();
    // A folder resolved earlier would otherwise be returned without a look at the variables set
    // next.
    DataFolder::Reset();
    environment.Set("NIGHTGLASS_DATA_DIR", InTemp(c.dataDir));
    environment.Set("XDG_DATA_HOME", InTemp(c.xdgDataHome));
    environment.Set("HOME", InTemp(c.home));
    if (c.override) DataFolder::SetOverride(*InTemp(c.override));

    std::filesystem::path expected = temp.Path() / c.expected;
    // Get is what creates the folder, so the directory check has to come after it.
    EXPECT_EQ(DataFolder::Get(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected)) << "created with its parents";
}

// The first three rows leave the lower-ranked settings filled in, so a pass proves the order and
// not just that a setting works. An override or NIGHTGLASS_DATA_DIR is used as given, while
// XDG_DATA_HOME gets "nightglass" appended and HOME gets ".local/share/nightglass".
INSTANTIATE_TEST_SUITE_P(
    Order, DataFolderResolutionTest,
    ::testing::Values(
        ResolutionCase{"OverrideWinsOverEverything", "/flag/data", "/env", "/xdg", "/home", "flag/data"},
        ResolutionCase{"EnvironmentBeforeXdg", std::nullopt, "/env/data", "/xdg", "/home", "env/data"},
        ResolutionCase{"XdgBeforeHome", std::nullopt, std::nullopt, "/xdg", "/home", "xdg/nightglass"},
        ResolutionCase{"EmptyVariablesCountAsUnset", std::nullopt, "", "", "/home", "home/.local/share/nightglass"},
        ResolutionCase{"RelativeXdgIsIgnored", std::nullopt, std::nullopt, "relative/xdg", "/home",
                       "home/.local/share/nightglass"},
        ResolutionCase{"HomeWhenNothingElse", std::nullopt, std::nullopt, std::nullopt, "/home",
                       "home/.local/share/nightglass"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderTest, IsResolvedOnceUntilResetOrOverridden) {
    test::TempFolder temp;
    test::ScopedEnvironment environment;
    DataFolder::Reset();
    environment.Set("NIGHTGLASS_DATA_DIR", (temp.Path() / "first").string());
    EXPECT_EQ(DataFolder::Get(), temp.Path() / "first");

    environment.Set("NIGHTGLASS_DATA_DIR", (temp.Path() / "second").string());
    EXPECT_EQ(DataFolder::Get(), temp.Path() / "first") << "the folder must not move during a run";

    // An override takes effect at once, even though a folder has already been resolved.
    DataFolder::SetOverride(temp.Path() / "flag");
    EXPECT_EQ(DataFolder::Get(), temp.Path() / "flag");

    // Reset drops both the override and the remembered folder: the answer is "second", read afresh
    // from the variable, not "flag" or "first".
    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Get(), temp.Path() / "second");
    DataFolder::Reset();
}

TEST(ContentFolderTest, OverrideThenEnvironmentThenTheSourceTree) {
    test::ScopedEnvironment environment;
    environment.Set("NIGHTGLASS_CONTENT_DIR", std::nullopt);
    std::filesystem::path built = ContentFolder::Get();
    EXPECT_TRUE(std::filesystem::exists(built / "localization" / "en" / "core.json")) << built;

    // The content folder is not remembered as the data folder is: a variable changed after an
    // earlier Get shows in the next one.
    environment.Set("NIGHTGLASS_CONTENT_DIR", "/opt/nightglass/content");
    EXPECT_EQ(ContentFolder::Get(), "/opt/nightglass/content");

    ContentFolder::SetOverride("/tmp/mod-content");
    EXPECT_EQ(ContentFolder::Get(), "/tmp/mod-content");
    // An empty path removes the override, which would otherwise stay in force for later tests in
    // this process.
    ContentFolder::SetOverride({});
    EXPECT_EQ(ContentFolder::Get(), "/opt/nightglass/content");
}

// A modder's folder may hold anything under a content file's name; only regular files are
// listed, and nothing is opened on the way, so a named pipe cannot hang the start.
TEST(ContentFolderTest, OnlyRegularFilesOfTheKindAreListed) {
    test::TempFolder folder;
    const auto at = [&](const char* name) { return folder.Path() / name; };
    // Written out of order, so the sorted result below cannot come from creation order alone.
    for (const char* name : {"b.json", "a.json", "notes.txt"}) std::ofstream(at(name)) << "{}";
    ASSERT_EQ(mkfifo(at("pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(at("folder.json"));
    // This link points at itself, so following it would fail; the listing has to judge the link
    // and not its target.
    std::filesystem::create_symlink(at("loop.json"), at("loop.json"));
    std::filesystem::create_symlink(at("a.json"), at("link.json"));

    const ContentListing listing = ContentFolder::List(folder.Path(), ".json");
    // notes.txt has the wrong extension and appears in neither list: skipped entries are only
    // those whose name matched.
    EXPECT_EQ(listing.files, (std::vector<std::filesystem::path>{at("a.json"), at("b.json")}));
    const std::vector<std::pair<std::filesystem::path, std::string>> skipped = {
        {at("folder.json"), "a folder"}, {at("link.json"), "a symbolic link"}, {at("loop.json"), "a symbolic link"},
        {at("pipe.json"), "a named pipe"}};
    EXPECT_EQ(listing.skipped, skipped);
    EXPECT_TRUE(listing.error.empty()) << listing.error;

    EXPECT_FALSE(ContentFolder::List(at("missing"), ".json").error.empty());
    EXPECT_FALSE(ContentFolder::List(at("pipe.json"), ".json").error.empty()) << "a pipe is no folder either";
}

} // namespace
} // namespace ng
