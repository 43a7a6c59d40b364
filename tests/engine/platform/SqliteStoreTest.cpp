/*
 * Tests what is particular to the SQLite store: when writes become visible, what happens to a file
 * that is not a usable store, and how errors reach the caller. RunSql, QueryInt and direct byte
 * edits prepare or inspect files without going through the store. The fixture's Open makes a new
 * connection to the same path each time, and all of them share one log. Tests close a store before
 * editing its file or opening it anew to see what was kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <stdexcept>

#include "engine/platform/sqlite/SqliteStore.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // The assertion returns from this helper alone; the calling test goes on, marked as failed.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// The first column of the first row the query gives.
int QueryInt(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    // Also the result when the file cannot be opened, the query fails or there is no row, so
    // callers can tell failure from a real count or page number.
    int value = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int(s, 0);
    // Finalized before closing, as sqlite3_close refuses while a statement is still open. Both
    // calls accept null.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

// Files beside the store that are not the store itself.
std::vector<std::string> OthersBeside(const std::string& store) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(store).parent_path()))
        if (e.path() != store)
            out.push_back(e.path().string());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    // Stores made here log through this, so they must not outlive the fixture.
    std::unique_ptr<SqliteStore> Open() {
        return std::make_unique<SqliteStore>(
            path, [this](const std::string& line) { log.push_back(line); });
    }

    test::TempDir folder;
    std::string path = folder / "prefs.db";
    std::vector<std::string> log;
};

TEST_F(SqliteStoreTest, EveryWriteIsInTheFileAtOnce) {
    auto writer = Open();
    auto reader = Open();  // a second connection sees only what was committed
    writer->SetInt("money", 120);
    writer->SetString("name", "Ana");
    EXPECT_EQ(reader->GetInt("money"), 120);
    EXPECT_EQ(reader->GetString("name"), "Ana");
    writer->Transaction([&] {
        writer->SetInt("money", 80);
        // The reader must neither see the pending 80 nor be blocked by the open transaction.
        EXPECT_EQ(reader->GetInt("money"), 120);  // not before the commit
    });
    EXPECT_EQ(reader->GetInt("money"), 80);
    EXPECT_TRUE(log.empty());
}

// Each case leaves a different kind of bad file at path. Opening must then give an empty working
// store, keep the old bytes under a new name and log one line about it.
TEST_F(SqliteStoreTest, FileThatIsNotAStoreIsMovedAsideUntouched) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& p) {
             std::string bytes(3000, '\0');
             // A repeating byte pattern, 3, 10, 17 and so on, which does not start with SQLite's
             // header text.
             for (size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 7 + 3);
             test::TempDir::Write(p, bytes);
         }},
        {"short text", [](const std::string& p) { test::TempDir::Write(p, "money=100\n"); }},
        {"another program's database",
         [](const std::string& p) {
             RunSql(p,
                    "CREATE TABLE scores (player TEXT, points INTEGER);"
                    "INSERT INTO scores VALUES ('Ana', 3);");
         }},
        {"our table name in another shape",
         [](const std::string& p) {
             // The table name matches, but the columns differ, so checking for the name alone
             // would accept this file.
             RunSql(p,
                    "CREATE TABLE entries (name TEXT, amount REAL);"
                    "INSERT INTO entries VALUES ('money', 1.5);");
         }},
        {"damaged pages",
         [](const std::string& p) {
             {
                 // The inner block closes the store, so its data is in the file before the bytes
                 // are read back. 300 values of 100 bytes need well over the two pages asserted
                 // below.
                 SqliteStore good(p);
                 good.Transaction([&] {
                     for (int i = 0; i < 300; ++i)
                         good.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 });
             }
             std::string bytes = test::TempDir::Read(p);
             ASSERT_GT(bytes.size(), 8192u);
             // The header page stays; every page after it is overwritten.
             for (size_t i = 4096; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(0xA5);
             test::TempDir::Write(p, bytes);
         }},
        {"an index that no longer matches its rows",
         [](const std::string& p) {
             {
                 SqliteStore good(p);
                 good.SetString("coins", "x");
                 good.SetFloat("money", 900);
                 good.SetString("outfit", "red");
             }
             // The root page of the index that SQLite makes by itself for the table's key. It
             // locates the index's copy of a key, apart from the copy in the table's own rows.
             const int root = QueryInt(
                 p, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_entries_1'");
             const int pageSize = QueryInt(p, "PRAGMA page_size");
             ASSERT_GT(root, 1);
             std::string bytes = test::TempDir::Read(p);
             // The key's copy in the index changes, in key order still, so the pages stay
             // sound and the quick check passes; "money" then reads as missing.
             const size_t at = bytes.find("money", static_cast<size_t>((root - 1) * pageSize));
             // Pages count from 1, so page r covers (r - 1) * size up to r * size: page 3 of 4096
             // bytes runs from 8192 to 12287. A failed search gives npos, which fails here too.
             ASSERT_LT(at, static_cast<size_t>(root * pageSize));
             // "money" becomes "monex", which still sorts between "coins" and "outfit".
             bytes[at + 4] = 'x';
             test::TempDir::Write(p, bytes);
             // Confirms that the damage took effect: a lookup through the index misses a row that
             // is still in the table.
             ASSERT_EQ(QueryInt(p, "SELECT count(*) FROM entries WHERE key = 'money'"), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files moved aside by the previous case would otherwise be counted in this one.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        log.clear();
        c.make(path);
        // Taken before the store opens, to compare with the file moved aside.
        const std::string original = test::TempDir::Read(path);

        auto store = Open();
        EXPECT_TRUE(store->All().empty());
        const auto aside = OthersBeside(path);
        ASSERT_EQ(aside.size(), 1u);
        const std::string prefix = path + ".corrupt-";
        ASSERT_TRUE(aside[0].starts_with(prefix)) << aside[0];
        // Eight digits, a dash and six digits, with an optional number after them for a name that
        // is already taken.
        EXPECT_TRUE(
            std::regex_match(aside[0].substr(prefix.size()), std::regex(R"(\d{8}-\d{6}(-\d+)?)")))
            << aside[0];
        EXPECT_EQ(test::TempDir::Read(aside[0]), original);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(path), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("moved it aside to " + aside[0]), std::string::npos) << log[0];

        // The new file is a working store.
        store->SetInt("money", 5);
        store.reset();
        // Closing and opening again must find a valid store; the log count below shows that it was
        // not moved aside a second time.
        EXPECT_EQ(Open()->GetInt("money"), 5);
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(SqliteStoreTest, NoFileMovedAsideIsEverReplaced) {
    // Several bad files within one second must all be kept, under names of their own.
    std::vector<std::string> contents;
    for (int i = 0; i < 3; ++i) {
        contents.push_back("not a store, number " + std::to_string(i));
        test::TempDir::Write(path, contents.back());
        // A journal left beside the bad file goes with it, so it is never replayed into the
        // new store.
        test::TempDir::Write(path + "-journal", "journal " + std::to_string(i));
        // The temporary store closes at once and leaves a valid file at path, which the next round
        // overwrites with bad content.
        Open();
    }
    std::vector<std::string> kept;
    for (const auto& file : OthersBeside(path))
        if (file.ends_with("-journal"))
            EXPECT_TRUE(fs::exists(file.substr(0, file.size() - 8))) << file;
        else
            kept.push_back(test::TempDir::Read(file));
    // Directory names need not follow the order of creation, so the contents are sorted; the
    // expected list is already in order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, contents);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(fs::exists(path + "-journal"));
}

TEST_F(SqliteStoreTest, MissingFoldersAreMadeAndABlockedOneIsAClearError) {
    const std::string deep = folder / "a/b/c/prefs.db";
    // The temporary store closes at the end of the statement, so the next line reads the value
    // through a new connection.
    SqliteStore(deep).SetInt("x", 1);
    EXPECT_EQ(SqliteStore(deep).GetInt("x"), 1);

    test::TempDir::Write(folder / "plain-file", "x");
    try {
        // A regular file stands where a folder is needed, so creating "sub" fails. This blocks
        // root as well, unlike a permission bit.
        SqliteStore blocked(folder / "plain-file/sub/prefs.db");
        FAIL() << "opened a store under a file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot create the folder"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(folder / "plain-file/sub"), std::string::npos)
            << e.what();
    }
    // The blocking file must be left as it was.
    EXPECT_EQ(test::TempDir::Read(folder / "plain-file"), "x");
}

// Lowers the process's file-size limit to make writes fail, then checks that the error names the
// key, that the old value survives and that the store works again once there is room.
TEST_F(SqliteStoreTest, WriteThatCannotReachTheDiskThrowsAndChangesNothing) {
    auto store = Open();
    store->SetString("outfit", "red dress");

    // No file of this process may grow now, as on a full disk (a root test run cannot use a
    // read-only file for this).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that SQLite can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Just the soft limit drops; the hard one stays, so the process may raise the soft limit back
    // afterwards.
    tiny.rlim_cur = 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // Stays empty if nothing is thrown, and the search for the message below then fails.
    std::string error;
    try {
        store->SetString("outfit", std::string(20'000, 'z'));
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    bool transactionThrew = false;
    try {
        // Even a tiny value has to fail here, and the failure must come out of Transaction instead
        // of being lost at the commit.
        store->Transaction([&] { store->SetInt("money", 1); });
    } catch (const std::runtime_error&) {
        transactionThrew = true;
    }
    // Restored before the expectations run, because the limit covers the whole process and would
    // also hit test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(error.find("cannot write 'outfit'"), std::string::npos) << error;
    EXPECT_TRUE(transactionThrew);
    // Read through the same open store, so the failed write must not linger in the connection
    // either.
    EXPECT_EQ(store->GetString("outfit"), "red dress");
    EXPECT_FALSE(store->HasKey("money"));
    store->SetInt("money", 3);
    // A second connection confirms that the write made after the failure was committed to the
    // file.
    EXPECT_EQ(Open()->GetInt("money"), 3);
}

}  // namespace
}  // namespace engine
