/*
 * Checks how Folders picks the data and cache folders from an override, the XDG variables and
 * HOME, and that it creates the folder it returns. The environment is passed in as a function, so
 * Fake supplies the variables from a map and the real ones play no part. A second test covers
 * folders that cannot be created, where a runtime_error must name the kind of folder and its path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/platform/Folders.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Folders::Environment Fake(std::map<std::string, std::string> values) {
    // The map is captured by value, so the returned function stays usable after the argument is
    // gone. A variable that is set but empty gives an empty string, while an unset one gives
    // nullopt; the cases below need both.
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    };
}

TEST(Folders, OverrideThenXdgThenHome) {
    test::TempDir tmp;
    const std::string home = tmp / "home", data = tmp / "xdg-data", cache = tmp / "xdg-cache";
    using Resolver = std::string (*)(const std::string&, const Folders::Environment&);
    struct Case {
        const char* name;
        Resolver resolve;
        std::map<std::string, std::string> env;
        // Empty means that no override is given.
        std::string override;
        std::string expected;
    };
    const Case cases[] = {
        {"data: override wins",
         &Folders::PersistentData,
         {{"HOME", home}, {"XDG_DATA_HOME", data}},
         tmp / "mine",
         tmp / "mine"},
        {"data: XDG home",
         &Folders::PersistentData,
         {{"HOME", home}, {"XDG_DATA_HOME", data}},
         "",
         data + "/dressup"},
        {"data: default",
         &Folders::PersistentData,
         {{"HOME", home}},
         "",
         home + "/.local/share/dressup"},
        {"data: relative XDG home is ignored",
         &Folders::PersistentData,
         {{"HOME", home}, {"XDG_DATA_HOME", "relative/data"}},
         "",
         home + "/.local/share/dressup"},
        {"data: empty XDG home is ignored",
         &Folders::PersistentData,
         {{"HOME", home}, {"XDG_DATA_HOME", ""}},
         "",
         home + "/.local/share/dressup"},
        {"cache: override wins",
         &Folders::TemporaryCache,
         {{"HOME", home}, {"XDG_CACHE_HOME", cache}},
         tmp / "scratch",
         tmp / "scratch"},
        {"cache: XDG home",
         &Folders::TemporaryCache,
         {{"HOME", home}, {"XDG_CACHE_HOME", cache}},
         "",
         cache + "/dressup"},
        {"cache: default",
         &Folders::TemporaryCache,
         {{"HOME", home}, {"XDG_DATA_HOME", data}},
         "",
         home + "/.cache/dressup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty folder. Several cases expect the same path, so a folder
        // left by an earlier one would let the is_directory check pass without anything being
        // created.
        fs::remove_all(tmp.path());
        fs::create_directories(tmp.path());
        EXPECT_EQ(c.resolve(c.override, Fake(c.env)), c.expected);
        // Resolving must also create the folder, with its missing parents, as in
        // home/.local/share/dressup.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST(Folders, FolderThatCannotBeMadeIsAClearError) {
    test::TempDir tmp;
    test::TempDir::Write(tmp / "file", "in the way");
    struct Case {
        const char* name;
        // The lambdas refer to tmp by reference and run while it is still in scope.
        std::function<std::string()> resolve;
        std::string mentions;
    };
    const Case cases[] = {
        {"data under a file",
         [&] {
             // The variable points at a regular file, so "dressup" cannot be created below it.
             return Folders::PersistentData({}, Fake({{"XDG_DATA_HOME", tmp / "file"}}));
         },
         "persistent-data folder " + (tmp / "file") + "/dressup"},
        {"cache override is a file",
         [&] { return Folders::TemporaryCache(tmp / "file", Fake({})); },
         "temporary-cache folder " + (tmp / "file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.resolve();
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // The file in the way must not be deleted or replaced to make room.
    EXPECT_EQ(test::TempDir::Read(tmp / "file"), "in the way");
}

}  // namespace
}  // namespace engine
