// Kills the game with SIGKILL at random moments around purchases, credits and the daily
// reward, its store written through at once as the window writes it, and checks after each
// kill that every coin spent came with its unlock, that no credit the game had received is
// lost and that the day's reward is paid or still owed. DRESSUP_KILLS sets how many kills
// (200 unless told), shared out over the shards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sqlite/SqliteStore.h"
#include "game/economy/Credits.h"
#include "tests/engine/platform/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShards = 4;
// Kills a player lives through, the store kept, before a new player starts.
constexpr int kKillsAPlayer = 15;
// The coins on the wardrobe scene's daily cards, streak days 1 to 5.
constexpr int kCardCoins[] = {30, 50, 70, 100, 150};
constexpr const char* kUnlockLists[] = {"frizure", "majice", "pantalone", "haljine",
                                        "obuca",   "carape", "naocare",   "narukvice",
                                        "ogrlice", "tasne",  "bojakose"};
constexpr double kPrice = 30;
constexpr double kNewPlayer = 500;

int TotalKills() {
    const char* n = std::getenv("DRESSUP_KILLS");
    return n ? std::max(kShards, std::atoi(n)) : 200;
}

// Where the kills landed, for the report.
struct Landing {
    int kills = 0, loading = 0, creditUnacked = 0, creditsKept = 0, purchase = 0, dailyOwed = 0;
    long long credits = 0, purchases = 0, dailyRewards = 0;
};

// One run of the game: started, killed at a random moment, and what it said until then.
class KilledRun {
  public:
    // Kills after `delay` counted from the start, or from the "ready" line when afterReady.
    KilledRun(const std::string& data, long long day, unsigned seed, Clock::duration delay,
              bool afterReady) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (data + "-child.log").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string dayText = std::to_string(day), seedText = std::to_string(seed);
        char* argv[] = {const_cast<char*>(DRESSUP_KILL_CHILD), const_cast<char*>(data.c_str()),
                        const_cast<char*>(dayText.c_str()), const_cast<char*>(seedText.c_str()),
                        nullptr};
        const int spawned =
            posix_spawn(&pid_, DRESSUP_KILL_CHILD, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            throw std::runtime_error("cannot start " DRESSUP_KILL_CHILD);
        }
        Read(out[0], delay, afterReady);
        close(out[0]);
    }

    std::vector<std::string> lines;
    bool exitedByItself = false;

  private:
    void Take(std::string& buffer) {
        for (size_t nl = buffer.find('\n'); nl != std::string::npos; nl = buffer.find('\n')) {
            lines.push_back(buffer.substr(0, nl));
            buffer.erase(0, nl + 1);
        }
    }
    void Read(int fd, Clock::duration delay, bool afterReady) {
        const Clock::time_point started = Clock::now();
        std::optional<Clock::time_point> due;
        if (!afterReady)
            due = started + delay;
        std::string buffer;
        char chunk[4096];
        bool open = true;
        while (open) {
            const Clock::time_point now = Clock::now();
            if (due && now >= *due)
                break;
            if (now - started > std::chrono::seconds(60))
                throw std::runtime_error("the game never got ready");
            const auto wait = due ? *due - now : std::chrono::milliseconds(1000);
            pollfd p{fd, POLLIN, 0};
            const int ms =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
            if (poll(&p, 1, std::max(ms, 0)) <= 0)
                continue;
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n <= 0) {
                open = false;
                break;
            }
            buffer.append(chunk, static_cast<size_t>(n));
            const size_t before = lines.size();
            Take(buffer);
            for (size_t i = before; i < lines.size() && !due; ++i)
                if (lines[i].starts_with("ready "))
                    due = Clock::now() + delay;
        }
        if (open)
            kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        exitedByItself = !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // What it wrote before it died.
        ssize_t n;
        while ((n = read(fd, chunk, sizeof chunk)) > 0)
            buffer.append(chunk, static_cast<size_t>(n));
        Take(buffer);
    }

    pid_t pid_ = 0;
};

// What the store says a next start would show: the balance with the coins kept for it, the
// unlocks bought and the daily record.
struct Stored {
    double owed = kNewPlayer;
    long long unlocks = 0;
    bool creditsKept = false;
    std::optional<std::string> daily;
    std::vector<std::string> problems;

    explicit Stored(const std::string& file) {
        engine::SqliteStore store(file, [&](const std::string& line) { problems.push_back(line); });
        if (store.HasKey("money"))
            owed = store.GetFloat("money", 0);
        for (long long coins : game::PendingCoins(store))
            owed += static_cast<double>(coins);
        creditsKept = store.HasKey(game::kPendingCoinsKey);
        for (const char* list : kUnlockLists) {
            const std::string text = store.GetString(list, "");
            unlocks += std::count(text.begin(), text.end(), '#');
        }
        if (store.HasKey("daily"))
            daily = store.GetString("daily", "");
        if (store.HasKey("moneyUnreadable"))
            problems.push_back("the balance became unreadable");
    }
};

class KillDurabilityTest : public ::testing::TestWithParam<int> {};

TEST_P(KillDurabilityTest, CoinsSpentComeWithTheirUnlockAndNoReportedCreditIsLost) {
    const int shard = GetParam();
    const int kills = TotalKills() / kShards + (shard < TotalKills() % kShards ? 1 : 0);
    engine::test::TempDir folder;
    const std::string data = folder / "data";
    const std::string file = data + "/prefs.sqlite";
    std::mt19937 rng(static_cast<unsigned>(20240 + shard));

    long long credited = 0, dailyOwed = 0;
    double lastOwed = kNewPlayer;
    std::optional<std::string> lastDaily;
    Landing landing;
    for (int k = 0; k < kills; ++k) {
        // A new player now and then, before every locked entry has been bought.
        if (k % kKillsAPlayer == 0) {
            std::filesystem::remove_all(data);
            credited = dailyOwed = 0;
            lastOwed = kNewPlayer;
            lastDaily.reset();
        }
        // Mostly after the wardrobe is up, among purchases, credits and the daily panel;
        // sometimes anywhere from the start, the loading screen included.
        const bool afterReady = std::uniform_int_distribution<int>(0, 4)(rng) != 0;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, afterReady ? 300'000 : 600'000)(rng));
        // One server day a run: each run is the next day, and a new panel is owed.
        KilledRun run(data, 1000 + k, static_cast<unsigned>(rng()), delay, afterReady);
        SCOPED_TRACE("shard " + std::to_string(shard) + ", kill " + std::to_string(k) +
                     (run.lines.empty() ? std::string() : ", last said: " + run.lines.back()));
        ASSERT_FALSE(run.exitedByItself) << "the game ended before it was killed";

        long long inFlight = 0, loadingCredits = 0;
        bool ready = false, buying = false, collected = false;
        for (const std::string& line : run.lines) {
            if (line.starts_with("sent ")) {
                inFlight = std::stoll(line.substr(5));
            } else if (line.starts_with("acked ")) {
                const long long coins = std::stoll(line.substr(6));
                credited += coins;
                if (!ready)
                    loadingCredits += coins;
                inFlight = 0;
                ++landing.credits;
            } else if (line.starts_with("ready ")) {
                ready = true;
                // The start paid what was kept, once: nothing lost, nothing twice. Only a
                // credit delivered in the very frame the wardrobe was built may still be on
                // its way.
                std::istringstream words(line.substr(6));
                double money = 0;
                long long kept = 0;
                words >> money >> kept;
                EXPECT_EQ(money + static_cast<double>(kept),
                          lastOwed + static_cast<double>(loadingCredits));
                EXPECT_LE(kept, loadingCredits);
            } else if (line == "buying") {
                buying = true;
            } else if (line == "collected") {
                collected = true;
            } else if (line == "bought") {
                buying = false;
                ++landing.purchases;
            }
        }

        const Stored stored(file);
        EXPECT_EQ(stored.problems, std::vector<std::string>{});
        if (stored.daily && stored.daily != lastDaily) {
            const int streak = stored.daily->front() - '0';
            ASSERT_TRUE(streak >= 1 && streak <= 5) << *stored.daily;
            dailyOwed += kCardCoins[streak - 1];
            ++landing.dailyRewards;
            landing.dailyOwed += collected ? 0 : 1;
        }
        const double expected = kNewPlayer + static_cast<double>(credited + dailyOwed) -
                                kPrice * static_cast<double>(stored.unlocks);
        // A credit that was on its way when the game died may or may not have arrived.
        if (inFlight != 0 && stored.owed == expected + static_cast<double>(inFlight))
            credited += inFlight;
        else
            ASSERT_EQ(stored.owed, expected)
                << "coins spent without their unlock, or a credit lost (" << run.lines.size()
                << " lines said)";

        ++landing.kills;
        landing.loading += ready ? 0 : 1;
        landing.creditUnacked += inFlight != 0 ? 1 : 0;
        landing.creditsKept += stored.creditsKept ? 1 : 0;
        landing.purchase += buying ? 1 : 0;
        lastOwed = stored.owed;
        lastDaily = stored.daily;
    }
    std::cout << "shard " << shard << ": " << landing.kills << " kills, " << landing.loading
              << " on the loading screen, " << landing.purchase << " inside a purchase, "
              << landing.creditUnacked << " with a credit being delivered, " << landing.creditsKept
              << " with credits kept but not yet shown, " << landing.dailyOwed
              << " with the day's reward shown but not collected; " << landing.credits
              << " credits, " << landing.purchases << " purchases, " << landing.dailyRewards
              << " daily rewards, balance owed " << lastOwed << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, KillDurabilityTest, ::testing::Range(0, kShards));

}  // namespace
