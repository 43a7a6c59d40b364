// Once a visit: is the device online, which day does the content server say it is, and the
// five-day streak of daily rewards that day number drives.
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/Camera.h"
#include "engine/core/Engine.h"
#include "game/economy/Addresses.h"
#include "game/economy/Credits.h"
#include "game/economy/DailyRecord.h"
#include "game/economy/UnsavedCoins.h"
#include "game/economy/Wallet.h"
#include "game/economy/WholeNumber.h"
#include "game/wardrobe/Stages.h"

namespace game {

namespace {

constexpr const char* kDailyKey = "daily";

// Only starts the request. The caller must co_await the result before reading error or text, and
// an empty error means the reply arrived.
std::shared_ptr<engine::WebRequest> GetText(const std::string& url) {
    return engine::Engine::current().services.web->Get(url, engine::WebRequest::Kind::Text);
}

// At the main camera's x and its y raised by `above`, keeping the object's own z.
void BringToCamera(Transform& t, float above) {
    // Only x and y follow the camera. The object's own z is written back, so its depth in the
    // scene does not change.
    const Vector3 cam = engine::Camera::main()->transform().position();
    t.setPosition({cam.x, cam.y + above, t.position().z});
}

engine::Animator& DailyAnimator(GameObject& screen) {
    return *screen.GetComponent<engine::Animator>();
}

}  // namespace

// First step of the daily chain: checkInternet probes the network and, if that succeeds, starts
// checkDailyRewards, which may open the panel.
void Wallet::StartConnectivityCheck() {
    host_->StartCoroutine(checkInternet(), "checkInternet");
}

void Wallet::ShowNoInternetNotice() {
    BringToCamera(stages_->noInternetConnection->transform(), 1);
    stages_->noInternetConnection->SetActive(true);
}

engine::Routine Wallet::checkInternet() {
    co_await engine::WaitSeconds{1};
    auto probe = GetText(ProbeUrl());
    co_await probe;
    if (probe->error.empty()) {
        host_->StartCoroutine(checkDailyRewards(), "checkDailyRewards");
        co_return;
    }
    // The flag is set just below, so a later failed probe ends here without a second notice.
    if (proverioDaNemaNet)
        co_return;
    proverioDaNemaNet = true;
    ShowNoInternetNotice();
    if (stages_->button_Store_3->gameObject().activeSelf())
        stages_->button_Store_3->gameObject().SetActive(false);
}

// The cards of days 1 to 5 are children 5 to 9 of the screen, and the amount is the text on a
// card's first child: day 3 reads child 7. The displayed number is thus the amount paid, and text
// that is no whole number throws.
int Wallet::DailyCardCoins(int day) {
    const GameObject& card =
        dailyRewardsScreen->transform().GetChild(day + 4).GetChild(0).gameObject();
    const std::string& text = card.GetComponent<engine::TextMesh>()->text;
    std::optional<long long> coins = ReadWholeNumber(text);
    if (!coins)
        throw engine::ParseError("the coins of day " + std::to_string(day) + " are \"" + text +
                                 "\"");
    return static_cast<int>(*coins);
}

// from and to are child indexes, not days, and both ends are included.
void Wallet::ShowDailyCards(int from, int to, bool shown) {
    for (int i = from; i <= to; ++i)
        dailyRewardsScreen->transform().GetChild(i).gameObject().SetActive(shown);
}

void Wallet::ShowDailyPanel() {
    BringToCamera(dailyRewards->transform(), 2);
    dailyRewards->SetActive(true);
    DailyAnimator(*dailyRewardsScreen).Play("DailyIn");
}

// Expects children 1 to 5 to be shown already, since it leaves child 5, day 1's card, alone. It
// changes only members and the screen; RecordDailyReward must follow to store the new streak.
void Wallet::ResetDailyStreak() {
    dayInRow = 1;
    ShowDailyCards(1, 4, true);
    ShowDailyCards(6, 9, false);
    svotaZaDodavanje = DailyCardCoins(1);
}

// Reads dayInRow and svotaZaDodavanje, so both must be set for today before the call.
void Wallet::RecordDailyReward(long long today) {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    // The record names today, so the day's coins are owed from this commit on: they are kept
    // with it, and "DayOK", or else the next start, pays them.
    KeepCredit(store, svotaZaDodavanje,
               {{"money", money}, {kDailyKey, DailyRecordText(dayInRow, today)}},
               "the daily reward");
}

engine::Routine Wallet::checkDailyRewards() {
    engine::Debug::Log("Uglezn'o");
    auto reply = GetText(ContentServerUrl());
    co_await reply;
    if (!reply->error.empty()) {
        engine::Debug::Log("Ne radi server");
        if (!proverioDaNeRadiServer) {
            proverioDaNeRadiServer = true;
            ShowNoInternetNotice();
        }
        co_return;
    }
    std::optional<long long> today = ReadServerDay(reply->text);
    // Thrown before the store or the panel is touched, so an unreadable reply costs the player no
    // streak day.
    if (!today)
        throw engine::ParseError("the content server's day is \"" + reply->text + "\"");
    engine::Debug::Log("date: " + std::to_string(*today));

    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    if (!store.HasKey(kDailyKey)) {
        engine::Debug::Log("najpre sam usao ovde");
        svotaZaDodavanje = DailyCardCoins(1);
        RecordDailyReward(*today);
        ShowDailyPanel();
        ShowDailyCards(1, 5, true);
    } else {
        const std::string saved = store.GetString(kDailyKey);
        engine::Debug::Log("saved date:" + saved);
        std::optional<DailyRecord> record = ReadDailyRecord(saved);
        if (!record)
            throw engine::ParseError("the daily record \"" + saved + "\" cannot be read");
        dayInRow = record->streak;
        engine::Debug::Log("curDate: " + std::to_string(*today) + ", prevDate: " +
                           std::to_string(record->day) + ", dayInRow: " + std::to_string(dayInRow));
        // Both are within range, so they are never too far apart to count.
        const long long apart = DaysApart(record->day, *today).value_or(2);
        // Today's reward is already recorded, so neither a panel nor a second credit follows.
        if (apart == 0)
            co_return;
        ShowDailyPanel();
        // The starting layout; the branches below change it to match the streak.
        ShowDailyCards(1, 5, true);
        // With day 100 recorded, day 101 gives 1 and continues the streak, while day 103 gives 3
        // and restarts it at day 1.
        if (apart >= 2) {
            engine::Debug::Log("preskocio dan");
            ResetDailyStreak();
        } else {
            engine::Debug::Log("ajdesad dan");
            // Day 5 is the last card, so the next day wraps to day 1. This also keeps r + 1 below
            // within the five cards.
            if (dayInRow == 5) {
                ResetDailyStreak();
            } else {
                engine::Debug::Log("i ovde sam usao, " + std::to_string(dayInRow));
                // For r = 2, children 1 and 2 are hidden, 6 and 7 shown, day 3's coins are read
                // from child 7, and dayInRow becomes 3.
                const int r = dayInRow;
                ShowDailyCards(1, r, false);
                ShowDailyCards(6, r + 5, true);
                svotaZaDodavanje = DailyCardCoins(r + 1);
                dayInRow = r + 1;
            }
        }
        RecordDailyReward(*today);
    }
    alreadyShowedDaily = true;
    PosaljiNotifikacijuZaSutra();
}

void Wallet::PosaljiNotifikacijuZaSutra() {}

void Wallet::CollectDailyReward() {
    // Switched off first, so the panel cannot be hit again and pay the same reward twice.
    dailyRewards->GetComponent<engine::BoxCollider>()->enabled = false;
    DailyAnimator(*dailyRewardsScreen).Play("DailyOut");
    // Our animator only records the state, so the slide out also takes the panel away.
    dailyRewards->SetActive(false);
    // svotaZaDodavanje must still be the amount RecordDailyReward kept, because RemovePendingCoins
    // finds a kept credit by its value.
    AddCredit(svotaZaDodavanje);
    host_->StartCoroutine(animatePrilivNovca(), "animatePrilivNovca");
}

}  // namespace game
