// What every key-value store promises, run against the in-memory stand-in and the SQLite file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "engine/platform/sqlite/SqliteStore.h"
#include "engine/platform/standin/MemoryStore.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

// One implementation under test. Adding an entry to kStores runs the whole contract against it.
struct StoreKind {
    const char* name;
    // Opens the store kept in folder; a store that does not persist is made once.
    std::function<std::unique_ptr<KeyValueStore>(const test::TempDir& folder)> open;
    // False makes Reopen do nothing, since opening such a store again would give an empty one.
    bool persistent;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

const StoreKind kStores[] = {
    {"Memory", [](const test::TempDir&) { return std::make_unique<MemoryStore>(); }, false},
    {"Sqlite",
     [](const test::TempDir& folder) { return std::make_unique<SqliteStore>(folder / "prefs.db"); },
     true},
};

// Opens a store in a folder of its own for each test. Tests call Reopen between writing and
// checking, so for the SQLite store the checks read what reached the file, not what the old object
// remembered.
class StoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    // Closes the store and opens it again on the same file, as a restart of the game would.
    void Reopen() {
        if (!GetParam().persistent)
            return;
        // Closes the old connection before the new one opens; assigning directly would have both
        // open for a moment.
        store.reset();
        store = GetParam().open(folder);
    }

    // Declared before store, which is opened from it. Members are destroyed in reverse, so the
    // store closes before its folder goes.
    test::TempDir folder;
    std::unique_ptr<KeyValueStore> store = GetParam().open(folder);
};

TEST_P(StoreContract, EachKeyReadsOnlyAsTheTypeItHolds) {
    store->SetInt("coins", 250);
    store->SetFloat("volume", 0.75f);
    store->SetString("money", "12");
    store->SetInt("retyped", 5);
    store->SetString("retyped", "now text");
    Reopen();

    // What each getter should give for a key. The getters are called with the fallbacks -1, -1.5
    // and "none", so those values mean that the key does not hold that type.
    struct Row {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
        bool present;
    };
    const Row rows[] = {
        {"coins", 250, -1.5f, "none", true},
        {"volume", -1, 0.75f, "none", true},
        // Text that looks like a number is still text.
        {"money", -1, -1.5f, "12", true},
        // The last write decides the type.
        {"retyped", -1, -1.5f, "now text", true},
        {"absent", -1, -1.5f, "none", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // HasKey does not depend on the type: "money" is present although GetInt gives its
        // fallback.
        EXPECT_EQ(store->HasKey(row.key), row.present);
        EXPECT_EQ(store->GetInt(row.key, -1), row.asInt);
        EXPECT_EQ(store->GetFloat(row.key, -1.5f), row.asFloat);
        EXPECT_EQ(store->GetString(row.key, "none"), row.asString);
    }
}

TEST_P(StoreContract, ValuesComeBackExactly) {
    // Values that a detour through text, double arithmetic or a NULL column could change: a
    // negative zero, the smallest subnormal, the largest finite value, an infinity and a NaN with
    // extra bits.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc00123u)};  // a NaN with a payload
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0};
    // The explicit length of 10 keeps the embedded NUL and what follows it; from the bare literal
    // the string would end at "nul".
    const std::string texts[] = {"", std::string("nul\0inside", 10), "snow \xe2\x98\x83 man",
                                 std::string(100'000, 'x')};
    for (size_t i = 0; i < std::size(floats); ++i)
        store->SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i)
        store->SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i)
        store->SetString("s" + std::to_string(i), texts[i]);
    Reopen();

    // Compared as bits, because == calls -0.0 equal to 0.0 and a NaN unequal to itself. The
    // fallback 7 is not among the values, so a missing key cannot pass.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << i;
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store->GetInt("i" + std::to_string(i), 7), ints[i]) << "int " << i;
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store->GetString("s" + std::to_string(i), "fallback"), texts[i]) << "text " << i;
}

TEST_P(StoreContract, AllListsEveryKeyInKeyOrder) {
    // Inserted out of order, so a store that lists keys in insertion order fails.
    for (const char* key : {"\xc3\xa9t\xc3\xa9", "ab", "B", "a", "gone"})
        store->SetInt(key, 1);
    store->DeleteKey("gone");
    // Deleting an absent key must neither throw nor disturb the others.
    store->DeleteKey("never there");
    Reopen();

    std::vector<std::string> keys;
    for (const auto& entry : store->All())
        keys.push_back(entry.key);
    // Byte order: upper case before lower case, UTF-8 after ASCII.
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "ab", "\xc3\xa9t\xc3\xa9"}));

    store->DeleteAll();
    // Reopening shows that the deletion was stored too, not just applied to the open object.
    Reopen();
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("a"));
}

// The failed unit overwrites, deletes and adds keys, so undoing it has to restore old values,
// bring back a removed key and drop a new one.
TEST_P(StoreContract, TransactionThatThrowsKeepsNoneOfItsWrites) {
    store->SetInt("money", 10);
    store->SetString("name", "Ana");
    store->SetInt("gift", 1);
    const auto before = store->All();

    // The exception must also reach the caller after the rollback, not be swallowed.
    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("money", 60);
        store->SetString("name", "Mia");
        store->DeleteKey("gift");
        store->SetFloat("new", 1.0f);
        throw std::runtime_error("the purchase failed");
    }),
                 std::runtime_error);
    Reopen();
    EXPECT_EQ(store->All().size(), before.size());
    EXPECT_EQ(store->GetInt("money"), 10);
    EXPECT_EQ(store->GetString("name"), "Ana");
    EXPECT_TRUE(store->HasKey("gift"));
    EXPECT_FALSE(store->HasKey("new"));

    // The store is not left inside the failed transaction.
    store->Transaction([&] { store->SetInt("money", 20); });
    // A plain write outside any transaction. Were the failed one still open, this value would be
    // lost when the store is closed and reopened.
    store->SetInt("after", 1);
    Reopen();
    EXPECT_EQ(store->GetInt("money"), 20);
    EXPECT_EQ(store->GetInt("after"), 1);
}

// Covers both directions: an inner failure undoes the inner writes alone, and an outer failure
// also undoes an inner unit that had already finished.
TEST_P(StoreContract, NestedTransactionIsPartOfTheOuterOne) {
    // An inner unit that throws is undone even when the outer one catches and goes on.
    store->Transaction([&] {
        store->SetInt("outer", 1);
        try {
            store->Transaction([&] {
                store->SetInt("inner", 2);
                throw std::runtime_error("inner failed");
            });
        } catch (const std::runtime_error&) {
        }
        // Written after the inner failure was caught, so the outer unit must still be usable and
        // must commit this along with "outer".
        store->SetInt("later", 3);
    });
    Reopen();
    EXPECT_EQ(store->GetInt("outer"), 1);
    EXPECT_FALSE(store->HasKey("inner"));
    EXPECT_EQ(store->GetInt("later"), 3);

    // An outer unit that throws takes the finished inner one with it.
    EXPECT_THROW(store->Transaction([&] {
        // Finishes normally, yet its write must stay provisional until the outer unit ends.
        store->Transaction([&] { store->SetInt("inner", 4); });
        throw std::runtime_error("outer failed");
    }),
                 std::runtime_error);
    Reopen();
    EXPECT_FALSE(store->HasKey("inner"));
}

// Each text serves as both key and value, so neither may be read as SQL, as a LIKE pattern or as a
// parameter name.
TEST_P(StoreContract, QuotesAndSqlInKeysAndValuesArePlainData) {
    const std::string hostile[] = {
        "'; DROP TABLE entries; --", "x' OR '1'='1", "Robert'); DELETE FROM entries; --",
        "\"double\" quotes",         "100%_like",    "?1 ?2 :name @x $y",
    };
    for (const auto& text : hostile)
        store->SetString(text, "value of " + text);
    Reopen();

    // Fatal, as a wrong count means that keys were lost or merged and the reads below would just
    // repeat the failure.
    ASSERT_EQ(store->All().size(), std::size(hostile));
    for (const auto& text : hostile)
        EXPECT_EQ(store->GetString(text), "value of " + text);
    // A key that would match every row if it were pasted into the SQL matches none.
    EXPECT_FALSE(store->HasKey("' OR '1'='1"));
    // Neither deletion names a stored key. Taken as a condition or as a wildcard, either one would
    // empty the table.
    store->DeleteKey("' OR 1=1 --");
    store->DeleteKey("%");
    EXPECT_EQ(store->All().size(), std::size(hostile));
}

// The name function puts Memory or Sqlite at the end of each test name in place of an index, which
// also makes them easy to filter.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
