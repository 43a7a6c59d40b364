// The game as the window runs it, its store written through at once, played by a seeded
// random player around purchases, credits and the daily reward, to be killed at any moment
// by the durability test. It says on standard output, one line each:
//   sent N / acked N   a credit of N coins before it is sent and once the game has it;
//   ready M K          the wardrobe has started with M coins, and K coins are still kept;
//   buying / bought    around the press that confirms a purchase;
//   collected          the day's reward was taken with "DayOK".
//
// Usage: dressup_kill_child DATA_DIR DAY SEED
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/lib/AppOptions.h"
#include "app/lib/AppServices.h"
#include "app/lib/GameFactory.h"
#include "app/lib/NativePlugin.h"
#include "app/lib/Settings.h"
#include "game/catalog/ItemProperties.h"
#include "game/economy/Credits.h"
#include "game/wardrobe/Scrolling.h"
#include "tests/support/DailyCheck.h"
#include "tests/support/FrameStep.h"
#include "tests/support/Phone.h"

namespace {

using testing_support::kContentHost;
using testing_support::kFrame;
using testing_support::kPhone;
using testing_support::kProbe;
using testing_support::kServer;

// One line in one write, so a kill never leaves half of it.
void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0)
        std::perror("write");
}

// A report of the host and the coins it is worth.
struct Credit {
    const char* object;
    const char* method;
    std::optional<std::string> text;
    long long coins;
};
const Credit kCredits[] = {
    {"KorvantaCMS", "InAppPurchased", "small", 300},
    {"KorvantaCMS", "InAppPurchased", "mega", 3200},
    {"KorvantaCMS", "InAppPurchased", "120", 120},
    {"KorvantaCMS", "RewardFinished", "75", 75},
    {"KorvantaCMS", "VideoADAlert", "Reward", 50},
};
const Credit kLike{"Main Camera", "Liked", std::nullopt, 500};

// The category lists a purchase picks a locked entry from; each fills the one item list.
using Loader = void (game::ItemLists::*)();
const Loader kLists[] = {&game::ItemLists::ucitajHair, &game::ItemLists::ucitajTop,
                         &game::ItemLists::ucitajDress, &game::ItemLists::ucitajPants,
                         &game::ItemLists::ucitajShoes};

class Player {
  public:
    Player(engine::Engine& e, unsigned seed) : engine_(e), rng_(seed) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    bool Chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(rng_) <= percent; }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    void Send(const Credit& c) {
        Say("sent " + std::to_string(c.coins));
        if (std::string(c.object) == "KorvantaCMS")
            dressup::NativePlugin::Send(c.method, c.text);
        else
            engine_.QueueMessage(c.object, c.method, c.text);
        Step();
        Say("acked " + std::to_string(c.coins));
    }
    void SendAny() { Send(kCredits[Pick(static_cast<int>(std::size(kCredits)))]); }

    game::Scrolling* Wardrobe() {
        auto camera = engine_.Find("Main Camera");
        return camera ? camera->GetComponent<game::Scrolling>().get() : nullptr;
    }

    // A locked entry of a random list, bought as the dialog buys it.
    void Buy(game::Scrolling& s) {
        (s.lists.*kLists[Pick(static_cast<int>(std::size(kLists)))])();
        engine::Transform& items = s.lists.hairScrollerHolder->transform();
        std::vector<engine::GameObject*> locked;
        for (int i = 0; i < items.childCount(); ++i) {
            engine::GameObject& entry = items.GetChild(i).gameObject();
            auto props = entry.GetComponent<game::ItemProperties>();
            if (props && game::IsLocked(props->condition) && entry.transform().childCount() > 0)
                locked.push_back(&entry);
        }
        if (locked.empty())
            return;
        s.lists.selectedItem =
            engine::RefTo(*locked[static_cast<size_t>(Pick(static_cast<int>(locked.size())))]);
        s.wallet.LockedItemClicked();
        Say("buying");
        s.wallet.BuyLockedItem();
        Say("bought");
    }

    void Play(game::Scrolling& s) {
        engine::KeyValueStore& store = *engine_.services.store;
        const int roll = Pick(100);
        if (roll < 30) {
            SendAny();
        } else if (roll < 35 && !store.HasKey("Liked")) {
            Send(kLike);
        } else if (roll < 75) {
            engine_.Guard(&s, "Buy", [&] { Buy(s); });
        } else if (roll < 90 && s.wallet.dailyRewards->activeSelf()) {
            engine_.Guard(&s, "DayOK", [&] {
                s.wallet.CollectDailyReward();
                Say("collected");
            });
        }
        Step(1 + Pick(8));
    }

  private:
    engine::Engine& engine_;
    std::mt19937 rng_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR DAY SEED\n", argv[0]);
        return 1;
    }
    dressup::AppOptions options;
    options.headless = true;
    options.dataDir = argv[1];
    options.screenWidth = kPhone.width;
    options.screenHeight = kPhone.height;
    dressup::Settings settings;
    settings.values = {{"probeUrl", kProbe}, {"contentHost", kContentHost}};
    settings.web[kProbe].body = "<html>";
    settings.web[kServer].body = argv[2];
    auto log = [](const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); };
    // Headless services but no runner: the store is the SQLite file itself, written through
    // at once as in the window, not an overlay committed at the end.
    std::unique_ptr<engine::Engine> engine = dressup::GameFactory(options, settings.values, log)(
        dressup::AppDevices(options, settings, log, dressup::AppStorage(options, log)));
    Player player(*engine, static_cast<unsigned>(std::stoul(argv[3])));

    // The loading screen; the host may report purchases right away.
    while (!player.Wardrobe()) {
        if (player.Chance(5))
            player.SendAny();
        else
            player.Step();
    }
    game::Scrolling& wardrobe = *player.Wardrobe();
    long long kept = 0;
    for (long long coins : game::PendingCoins(*engine->services.store))
        kept += coins;
    Say("ready " + std::to_string(static_cast<long long>(wardrobe.wallet.money)) + " " +
        std::to_string(kept));
    // Until killed; a bound, should no kill come.
    // Straight on to the daily panel (a second and the two requests), so kills meet it often.
    for (int frame = 0; frame < 45 && !wardrobe.wallet.dailyRewards->activeSelf(); ++frame)
        player.Step();
    for (int action = 0; action < 2000; ++action)
        player.Play(wardrobe);
    return 0;
}
