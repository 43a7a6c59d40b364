/*
 * Checks that a store laid over another one keeps changes to itself until they are committed. Each
 * test writes or deletes through the overlay, then compares text listings of both layers before
 * and after Commit or Discard. The base starts with one int, one string and one float.
 */
#include <gtest/gtest.h>

#include "engine/platform/standin/MemoryStore.h"
#include "engine/runner/OverlayStore.h"

namespace {

using engine::KeyValueStore;
using engine::MemoryStore;
using engine::OverlayStore;

class OverlayStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base->SetInt("coins", 10);
        base->SetString("name", "Ana");
        base->SetFloat("zoom", 0.5f);
    }
    // Key=value pairs of every entry, in key order.
    static std::string Listing(const KeyValueStore& s) {
        std::string out;
        for (const auto& e : s.All()) {
            out += e.key + "=";
            // Strings go in as they are and numbers through to_string, so a float shows six
            // decimals (0.5 becomes 0.500000).
            std::visit(
                [&](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        out += v;
                    else
                        out += std::to_string(v);
                },
                e.value);
            out += " ";
        }
        return out;
    }
    // Must stay above overlay: members are built in this order, and overlay takes base in its
    // constructor. SetUp fills base after that, so the overlay has to read it at each call and not
    // copy it once.
    std::shared_ptr<KeyValueStore> base = std::make_shared<MemoryStore>();
    OverlayStore overlay{base};
};

TEST_F(OverlayStoreTest, ReadsThroughAndKeepsWritesUntilCommitted) {
    overlay.SetInt("coins", 3);
    // The key is still in the base, so the overlay must remember the deletion to hide it.
    overlay.DeleteKey("name");
    overlay.SetString("hair", "07");
    EXPECT_EQ(overlay.GetInt("coins", 0), 3);
    EXPECT_FALSE(overlay.HasKey("name"));
    EXPECT_EQ(overlay.GetString("name", "none"), "none");
    EXPECT_EQ(overlay.GetFloat("zoom", 0), 0.5f);
    // Reading a key as another type gives the default, as the store does.
    EXPECT_EQ(overlay.GetFloat("coins", -1), -1);
    EXPECT_EQ(Listing(overlay), "coins=3 hair=07 zoom=0.500000 ");
    EXPECT_EQ(Listing(*base), "coins=10 name=Ana zoom=0.500000 ");

    overlay.Commit();
    EXPECT_EQ(Listing(*base), "coins=3 hair=07 zoom=0.500000 ");
    EXPECT_EQ(Listing(overlay), Listing(*base));
}

TEST_F(OverlayStoreTest, DeleteAllHidesTheBaseUntilCommitted) {
    overlay.DeleteAll();
    overlay.SetInt("day", 2);
    EXPECT_FALSE(overlay.HasKey("coins"));
    EXPECT_EQ(Listing(overlay), "day=2 ");
    EXPECT_EQ(base->All().size(), 3u);
    // The deletion has to reach the base ahead of the later write, so that "day" stays and the
    // three old keys go.
    overlay.Commit();
    EXPECT_EQ(Listing(*base), "day=2 ");
}

TEST_F(OverlayStoreTest, DiscardAndFailedTransactionsLeaveNoTrace) {
    overlay.SetInt("coins", 1);
    EXPECT_THROW(overlay.Transaction([&] {
        overlay.SetInt("coins", 2);
        overlay.DeleteAll();
        throw std::runtime_error("half way");
    }),
                 std::runtime_error);
    // The failed transaction undoes only its own steps: coins returns to 1, the value set just
    // before it, and not to the base's 10. The exception still reaches the caller.
    EXPECT_EQ(Listing(overlay), "coins=1 name=Ana zoom=0.500000 ");
    overlay.Discard();
    EXPECT_EQ(overlay.GetInt("coins", 0), 10);
    // After Discard nothing is pending, so this commit must change nothing.
    overlay.Commit();
    EXPECT_EQ(Listing(*base), "coins=10 name=Ana zoom=0.500000 ");
}

}  // namespace
