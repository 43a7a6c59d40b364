// The game's real store on a file system that is full or read-only (a small tmpfs of its own;
// skipped where mounting one is not allowed).
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/AppServices.h"
#include "engine/platform/sqlite/SqliteStore.h"
#include "game/economy/Credits.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/WardrobeRun.h"

namespace {

namespace fs = std::filesystem;

// A tmpfs of 1 MB mounted on a temporary folder for the test's time.
class SmallDisk {
  public:
    // A failed mount, for want of the privilege for instance, is no error here: mounted_ stays
    // false and the fixture skips the test. temp_ is declared before mounted_, so its folder
    // exists by the time it is mounted on.
    SmallDisk() { mounted_ = ::mount("tmpfs", temp_.path().c_str(), "tmpfs", 0, "size=1m") == 0; }
    // This body runs before temp_ is destroyed, so the tmpfs is off the folder before TempDir
    // deals with it. MNT_DETACH lets the unmount succeed even while a file on it is still open.
    ~SmallDisk() {
        if (mounted_)
            ::umount2(temp_.path().c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const fs::path& path() const { return temp_.path(); }
    // Writes a filler until no byte is left.
    void Fill() {
        std::ofstream f(path() / "filler", std::ios::binary);
        const std::vector<char> block(4096, 'x');
        // The stream turns false once a block can no longer be written, which on a full tmpfs is
        // what ends the loop.
        while (f.write(block.data(), static_cast<std::streamsize>(block.size())))
            ;
    }
    void Free() { fs::remove(path() / "filler"); }
    bool MakeReadOnly() {
        // MS_REMOUNT changes the flags of the mount already there, so source and type can be null
        // and the files stay.
        return ::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    engine::test::TempDir temp_;
    bool mounted_ = false;
};

class RealDiskTest : public wardrobe_test::WardrobeRun {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so nothing is ever written to the
        // plain folder.
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    }
    std::string StoreFile() const { return (disk.path() / "prefs.sqlite").string(); }
    // What the file holds, read by a connection of its own.
    float Stored(const std::string& key = "money") {
        engine::SqliteStore reader(StoreFile());
        // The default of -1 tells a missing key from a stored balance of 0.
        return reader.GetFloat(key, -1);
    }
    void Seconds(engine::Engine& e, float s) {
        const float until = e.time() + s;
        while (e.time() < until)
            e.Step(kFrame);
    }
    SmallDisk disk;
};

}  // namespace

TEST_F(RealDiskTest, CreditsOnAFullDiskCountAtOnceAndAreWrittenOnceThereIsSpace) {
    for (bool byNextCredit : {true, false}) {
        SCOPED_TRACE(byNextCredit ? "written with the next credit" : "written as the game ends");
        // The second round starts from a new file; in the first there is none yet, which remove
        // accepts.
        fs::remove(StoreFile());
        auto store = std::make_shared<engine::SqliteStore>(StoreFile());
        store->SetFloat("money", 500);
        auto run = std::make_unique<engine::Engine>();
        Launch(*run, [&](engine::Engine& e) { e.services.store = store; });
        disk.Fill();
        run->QueueMessage("Main Camera", "AnimInApp", "small");
        // The pack brings 300 and the reward 2 x 100, so 500 becomes 1000.
        run->QueueMessage("Main Camera", "GiveReward", "2");
        // Three seconds cover the wait before the pack is credited and the count-up of the label.
        Seconds(*run, 3);
        game::Wallet& wallet = c().wallet;
        EXPECT_EQ(wallet.money, 1000);
        EXPECT_EQ(wallet.money_text->text, "1000");
        EXPECT_EQ(Stored(), 500);

        disk.Free();
        float after = 1000;
        if (byNextCredit) {
            // One more coin makes 1001, and its write must also carry the 500 that found no space
            // earlier.
            run->QueueMessage("Main Camera", "AnimInApp", "1");
            Seconds(*run, 3);
            after = 1001;
            EXPECT_EQ(Stored(), after);
        }
        // In the second round no further credit comes, so the 1000 has to reach the file while
        // engine and store are let go. Both hold the store, so both must be released before the
        // file is read again.
        run.reset();
        store.reset();
        EXPECT_EQ(Stored(), after);
        // A credit still pending here would be paid a second time at the next start.
        EXPECT_FALSE(engine::SqliteStore(StoreFile()).HasKey(game::kPendingCoinsKey));
    }
}

TEST_F(RealDiskTest, AReadOnlyDataFolderIsReportedAtStartAndTheGamePlays) {
    // The temporary store is closed at the end of this statement, before the remount, which the
    // kernel refuses while a file is open for writing.
    engine::SqliteStore(StoreFile()).SetFloat("money", 700);
    ASSERT_TRUE(disk.MakeReadOnly()) << errno;
    dressup::AppOptions options;
    options.dataDir = disk.path().string();
    std::vector<std::string> logged;
    engine::Services services =
        dressup::AppStorage(options, [&](const std::string& line) { logged.push_back(line); });
    bool reported = false;
    for (const std::string& line : logged)
        reported = reported || line.find("cannot be written") != std::string::npos;
    EXPECT_TRUE(reported) << testing::PrintToString(logged);

    engine::Engine run;
    Launch(run, [&](engine::Engine& e) { e.services.store = services.store; });
    EXPECT_EQ(c().wallet.money, 700);
    run.QueueMessage("Main Camera", "AnimInApp", "small");
    Seconds(run, 3);
    // 700 + 300: the credit counts in the running game though the folder takes no writes.
    EXPECT_EQ(c().wallet.money, 1000);
}
