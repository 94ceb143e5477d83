/*
 * Checks the shared storage behind Storage::Current, which opens in whatever data folder is set at
 * the time. The fixture points DataFolder at a temporary folder, and the tests close the storage
 * before changing folders or rereading values from disk. Two folders show that values stay where
 * they were written.
 */
#include "engine/platform/Storage.h"

#include "engine/platform/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace ng {
namespace {

class CurrentStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Storage::Close();
        DataFolder::SetOverride(first.Path());
    }
    void TearDown() override {
        // Closed while the folders still exist: the fixture's members are destroyed only after
        // TearDown.
        Storage::Close();
        DataFolder::Reset();
    }

    test::TempFolder first;
    test::TempFolder second;
};

TEST_F(CurrentStorageTest, OpensBothStoresInTheDataFolder) {
    Storage::Current().Preferences().SetInt("Volume", 7);
    Storage::Current().Obscured().SetInt("Bags", 2);
    EXPECT_TRUE(std::filesystem::exists(first.Path() / "nightglass.db"));
    EXPECT_TRUE(std::filesystem::exists(first.Path() / "obscured.key"));

    // Drops the open instance, so the values below have to come from the files.
    Storage::Close();
    EXPECT_EQ(Storage::Current().Preferences().GetInt("Volume"), 7);
    EXPECT_EQ(Storage::Current().Obscured().GetInt("Bags"), 2);
}

TEST_F(CurrentStorageTest, ReopensInTheNewDataFolderAfterClose) {
    Storage::Current().Preferences().SetString("Profile", "first");

    Storage::Close();
    DataFolder::SetOverride(second.Path());
    EXPECT_FALSE(Storage::Current().Preferences().HasKey("Profile"));
    Storage::Current().Preferences().SetString("Profile", "second");

    Storage::Close();
    DataFolder::SetOverride(first.Path());
    EXPECT_EQ(Storage::Current().Preferences().GetString("Profile"), "first");
}

} // namespace
} // namespace ng
