/*
 * Checks which data and cache folders AppStorage picks. A given data folder gets a cache folder
 * inside it, and an empty one falls back to the XDG homes, which are pointed at a temporary folder
 * first.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/lib/AppServices.h"
#include "tests/engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::test::TempDir;

// The folders a run gets, with the XDG homes in a temporary folder.
class AppServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument replaces a value already set, so the user's own folders are not used.
        setenv("XDG_DATA_HOME", (tmp / "xdg-data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (tmp / "xdg-cache").c_str(), 1);
    }
    engine::Services For(const std::string& dataDir) {
        dressup::AppOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        return dressup::AppStorage(options, {});
    }
    TempDir tmp;
};

TEST_F(AppServicesTest, EachDataFolderHasItsOwnCacheAndTheDefaultIsXdg) {
    engine::Services one = For(tmp / "one"), two = For(tmp / "two");
    EXPECT_EQ(one.persistentDataPath, tmp / "one");
    EXPECT_EQ(one.temporaryCachePath, tmp / "one/cache");
    EXPECT_EQ(two.temporaryCachePath, tmp / "two/cache");
    // The cache folder is created on the way, not just named.
    EXPECT_TRUE(fs::is_directory(one.temporaryCachePath));

    engine::Services plain = For("");
    EXPECT_EQ(plain.persistentDataPath, tmp / "xdg-data/dressup");
    EXPECT_EQ(plain.temporaryCachePath, tmp / "xdg-cache/dressup");
}

}  // namespace
