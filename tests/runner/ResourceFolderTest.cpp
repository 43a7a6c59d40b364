/*
 * Builds a tree of folders in a temporary place and asks ResourceFolder which of them holds the
 * game's resources. The override comes first, then the installed folder relative to the
 * executable, then the folder named by a file beside a built executable. When none will do, the
 * error must name the folder that was tried or the option that helps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "app/lib/ResourceFolder.h"
#include "tests/engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using dressup::ResourceFolder;
using engine::test::TempDir;

// An installed tree (prefix/bin/dressup with prefix/share/dressup-assets), a build whose file
// names the source tree's assets, an executable copied somewhere with neither beside it, and a
// folder that holds something else.
class ResourceFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* dir : {"prefix/share/dressup-assets", "src/assets", "art"}) {
            fs::create_directories(tmp.path() / dir);
            // The mark is what makes a folder count as resources. "other" exists but gets none, so
            // it must be refused.
            TempDir::Write(tmp.path() / dir / dressup::kResourcesMark, "icon");
        }
        for (const char* dir : {"prefix/bin", "build", "loose", "other"})
            fs::create_directories(tmp.path() / dir);
        // The path is written with a line end, which the lookup has to drop: the expected result
        // is the bare path.
        TempDir::Write(tmp.path() / "build" / dressup::kBuildAssetsFile, tmp / "src/assets\n");
    }
    // The third argument is taken from the executable's folder: prefix/bin/dressup leads to
    // prefix/share/dressup-assets, loose/dressup to share/dressup-assets directly under the
    // temporary folder.
    std::string Find(const std::string& override, const std::string& exe) {
        return ResourceFolder(override, exe, "../share/dressup-assets");
    }
    TempDir tmp;
};

TEST_F(ResourceFolderTest, AssetsOptionThenInstalledThenBuiltTree) {
    struct Case {
        const char* what;
        std::string override, exe, expected;
    };
    // No file is ever made at the executable paths; only the folders around them matter. The first
    // case would also find the installed folder, so it shows that the override comes first.
    const Case cases[] = {
        {"--assets wins", tmp / "art", tmp / "prefix/bin/dressup", tmp / "art"},
        {"installed: beside bin/", "", tmp / "prefix/bin/dressup",
         tmp / "prefix/share/dressup-assets"},
        {"a build: the folder its file names", "", tmp / "build/dressup", tmp / "src/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Find(c.override, c.exe), c.expected);
    }
}

TEST_F(ResourceFolderTest, MissingFoldersAreNamed) {
    struct Case {
        const char* what;
        // A function rather than a result, so that each lookup, and the rename one of them needs,
        // happens at its turn inside the try block.
        std::function<std::string()> find;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"--assets that is not there",
         [&] { return Find(tmp / "nowhere", tmp / "prefix/bin/dressup"); },
         {tmp / "nowhere"}},
        {"--assets naming a folder without the resources",
         [&] { return Find(tmp / "other", tmp / "prefix/bin/dressup"); },
         {tmp / "other", dressup::kResourcesMark}},
        {"a copy with nothing beside it",
         [&] { return Find("", tmp / "loose/dressup"); },
         {tmp / "share/dressup-assets", "--assets"}},
        {"a build whose sources moved",
         [&] {
             // The source tree stays moved for the rest of this test, so a case that needs
             // src/assets has to stand before this one.
             fs::rename(tmp.path() / "src", tmp.path() / "src.moved");
             return Find("", tmp / "build/dressup");
         },
         {tmp / "src/assets", "--assets"}},
        {"no executable known", [&] { return Find("", ""); }, {"--assets"}},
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
