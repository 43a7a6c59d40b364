// The coin shop's slide, the credits the native side reports, and the count-up every credit
// ends with.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "game/economy/Adverts.h"
#include "game/economy/Credits.h"
#include "game/economy/UnsavedCoins.h"
#include "game/economy/Wallet.h"
#include "game/economy/WholeNumber.h"

namespace game {

namespace {

// Both labels of a pack button show its price.
void ShowPackPrice(Transform& button, const std::string& price) {
    for (int label = 0; label < 2; ++label)
        button.GetChild(label).gameObject().GetComponent<engine::TextMesh>()->text = price;
}

}  // namespace

void Wallet::ToggleCoinShop() {
    const bool up = buyCoinsScreen->transform().localPosition().y > 0;
    buyCoinsScreen->GetComponent<engine::BoxCollider>()->enabled = up;
    host_->StartCoroutine(up ? scrollBuyMoney(0, 1.75f) : scrollBuyMoney(1, -1.75f),
                          "scrollBuyMoney");
}

engine::Routine Wallet::scrollBuyMoney(float time, float speed) {
    GameObject& shop = *buyCoinsScreen;
    if (!pokupioVrednostiZaCene) {
        engine::Debug::Log("nije pokupio vrednosti za cene");
        if (const auto prices = BridgePrices()) {
            engine::Debug::Log("cene nisu prazne");
            for (int i = 0; i < 4; ++i)
                ShowPackPrice(*shop.transform().Find("BuyPaket" + std::to_string(i + 1)),
                              (*prices)[static_cast<size_t>(i)]);
        }
        pokupioVrednostiZaCene = true;
    }
    if (skloniRemoveads)
        for (const char* button : {"RemoveAds", "Restore"})
            shop.transform().Find(button)->gameObject().SetActive(false);
    engine::Animation& anim = *shop.GetComponent<engine::Animation>();
    engine::AnimationState& slide = anim["ScrollDown"];
    slide.time = time * slide.length;
    slide.speed = speed;
    anim.Play("ScrollDown");
    while (anim.IsPlaying("ScrollDown"))
        co_await engine::NextFrame{};
}

void Wallet::AnimInApp(const std::string& obj) {
    // Reported is owed: the credit is in the store before the delay, so a game that ends
    // meanwhile pays it at the next start.
    KeepReportedCredit(engine::PlayerPrefs::store(), obj);
    host_->StartCoroutine(smallDelayMoneyAnim(obj), "smallDelayMoneyAnim");
}

engine::Routine Wallet::smallDelayMoneyAnim(std::string obj) {
    // The credit is this routine's to pay; the payment at start leaves its kept coins alone.
    const std::optional<long long> coins = CreditCoins(obj);
    if (coins)
        creditsOnTheWay.insert(*coins);
    co_await engine::WaitSeconds{0.75f};
    if (obj == kRemoveAdsReport) {
        KeepCredit(engine::PlayerPrefs::store(), std::nullopt, {{"skloniRemoveads", 1}},
                   "the ad removal");
        skloniRemoveads = true;
        for (const char* button : {"RemoveAds", "Restore"})
            buyCoinsScreen->transform().Find(button)->gameObject().SetActive(false);
        adverts_->zantoAd->transform().GetChild(0).GetChild(1).gameObject().SetActive(false);
        co_return;
    }
    if (coins) {
        if (auto mine = creditsOnTheWay.find(*coins); mine != creditsOnTheWay.end())
            creditsOnTheWay.erase(mine);
        AddCredit(*coins);
    } else {
        // Any other text is worth nothing: the balance is saved and shown again.
        SaveMoney();
    }
    host_->StartCoroutine(animatePrilivNovca(), "animatePrilivNovca");
}

void Wallet::GiveReward(const std::string& amount) {
    // A reward may reach the wardrobe before its start has read the stored balance; it adds to
    // that balance, never to the field's first value.
    if (!storedMoneyRead)
        LoadStoredMoney();
    money += static_cast<float>(RewardCoins(amount));
    SaveMoney();
    host_->StartCoroutine(animatePrilivNovca(), "animatePrilivNovca");
}

void Wallet::CoinsPrices(const std::string& prices) {
    const size_t hash = prices.find('#');
    const std::string word = prices.substr(0, hash);
    if (hash != std::string::npos) {
        const size_t end = prices.find('#', hash + 1);
        const std::string price = prices.substr(hash + 1, end - hash - 1);
        for (int i = 0; i < 4; ++i)
            if (word == std::string(kCoinPacks[i].product) + "Cena")
                ShowPackPrice(buyCoinsScreen->transform().GetChild(i), price);
    }
    pokupioVrednostiZaCene = true;
}

engine::Routine Wallet::animatePrilivNovca() {
    coinGainEffect->SetActive(true);
    co_await engine::WaitSeconds{1};
    std::optional<double> shown = ReadWholeAmount(money_text->text);
    if (!shown)
        throw engine::ParseError("the coin label \"" + money_text->text + "\" is not a number");
    // Doubles, so a step never vanishes against a large count.
    double c = *shown;
    const double step = std::trunc((money - c) / 10);
    if (step != 0) {
        while (!(c > money)) {
            money_text->text = RoundedText(c);
            co_await engine::WaitSeconds{0.05f};
            c += step;
        }
    }
    ShowMoney();
    coinGainEffect->SetActive(false);
}

}  // namespace game
