/*
 * Checks which folder the program's assets are taken from, and what the error says when there is
 * none. The tests lay out empty folders in a temporary directory and pass paths into them through
 * Find, which fixes the installed and built locations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/lib/ResourceFolder.h"
#include "tests/engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using dressup::ResourceFolder;
using engine::test::TempDir;

// An installed tree (prefix/bin/dressup with prefix/share/dressup), a source tree's assets,
// and an executable copied somewhere with neither beside it.
class ResourceFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* dir : {"prefix/bin", "prefix/share/dressup", "src/assets", "loose", "art"})
            fs::create_directories(tmp.path() / dir);
    }
    // The relative path is resolved from the executable's folder and comes back without its "..":
    // prefix/bin/dressup leads to prefix/share/dressup. No file is created at the executable's
    // path, so only its folders matter.
    std::string Find(const std::string& override, const std::string& exe) {
        return ResourceFolder(override, exe, "../share/dressup", tmp / "src/assets");
    }
    TempDir tmp;
};

TEST_F(ResourceFolderTest, AssetsOptionThenInstalledThenBuiltTree) {
    struct Case {
        const char* what;
        std::string override, exe, expected;
    };
    // The built tree's assets exist in each case, so the first two rows also show that the
    // override and the installed folder come before it.
    const Case cases[] = {
        {"--assets wins", tmp / "art", tmp / "prefix/bin/dressup", tmp / "art"},
        {"installed: beside bin/", "", tmp / "prefix/bin/dressup", tmp / "prefix/share/dressup"},
        {"elsewhere: the built tree's", "", tmp / "loose/dressup", tmp / "src/assets"},
        {"no executable known", "", "", tmp / "src/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Find(c.override, c.exe), c.expected);
    }
}

TEST_F(ResourceFolderTest, MissingFoldersAreNamed) {
    struct Case {
        const char* what;
        // A function and not a result, so that the lookup throws inside the try block below and
        // not while the table is being built.
        std::function<std::string()> find;
        std::vector<std::string> mentions;
    };
    // Takes away the last fallback. In the first case the installed folder is still there, so the
    // error shows that a wrong --assets is not silently replaced by it. In the second,
    // loose/../share/dressup comes down to share/dressup.
    fs::remove_all(tmp.path() / "src");
    const Case cases[] = {
        {"--assets that is not there",
         [&] { return Find(tmp / "nowhere", tmp / "prefix/bin/dressup"); },
         {tmp / "nowhere"}},
        {"a moved tree",
         [&] { return Find("", tmp / "loose/dressup"); },
         {tmp / "share/dressup", tmp / "src/assets", "--assets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.find();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            for (const std::string& m : c.mentions)
                EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
        }
    }
}

}  // namespace
