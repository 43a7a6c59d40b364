#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/components/TextMesh.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"
#include "game/data/ItemKinds.h"

namespace game {

class Outfit;
class ItemLists;
class Panels;
class Adverts;
class Stages;
class Gesture;

// The coins: the balance and its label, buying, the coin shop, reported credits and the daily
// reward.
class Wallet {
  public:
    float money = 500;
    Ref<Transform> moneyPlaceHolder;
    // Looked up when created.
    Ref<GameObject> zzBuyItem;
    Ref<engine::TextMesh> money_text;
    Ref<GameObject> buyCoinsScreen, dailyRewards, dailyRewardsScreen, loseMoney, coinGainEffect;

    bool skloniRemoveads = false;
    // The flag a texture purchase sets.
    std::string TextureKey;
    bool alreadyShowedDaily = false;
    int dayInRow = 1;
    int svotaZaDodavanje = 0;
    bool pokupioVrednostiZaCene = false;
    bool proverioDaNemaNet = false, proverioDaNeRadiServer = false;

    // ---- the balance
    // The stored balance at start; a value that is not a number of coins is logged and kept.
    void LoadStoredMoney();
    // Coins reported in an earlier visit, or before the wardrobe was loaded.
    void PayKeptCredits();
    // The balance on the coin label.
    void ShowMoney();
    // Writes what the store refused before, where it takes it now.
    void WriteUnsavedCoins();

    // ---- buying
    // A locked entry tapped: the buy dialog opens on it.
    void LockedItemClicked();
    // The dialog's 30 coins: what it stands on is bought, stored and worn, or the coin shop
    // opens when the coins are short.
    void BuyLockedItem();
    // The buy dialog under the bottom menu at local (0, -30, 0), out of sight.
    void StowBuyDialog();
    // Stows the buy dialog, lets it take taps again and plays the click.
    void ParkBuyDialog();
    // Parks the buy dialog once its closing clip has ended and wears a bought accessory.
    engine::Routine FinishBuy(std::string cathegory);
    // Put a bought shared ("TeksturaA") or garment ("Tekstura") texture on the worn garment of
    // the panel the dialog stands on and set `TextureKey`.
    void BuyItemZaTeksture();
    void BuyItemZaUnikatneTeksture();

    // ---- the coin shop and reported credits
    void ToggleCoinShop();
    // Slides the coin shop: the "ScrollDown" clip from normalized `time` at `speed`.
    engine::Routine scrollBuyMoney(float time, float speed);
    // Asks the native side for a pack, the ad removal or a restore.
    void InAppRequest(const std::string& product);
    void OpenLikePage();
    void Liked();
    // The coin shop without its like offer.
    void RetireLikeOffer();
    void FacebookPosted(std::string error);
    // Credits a reported purchase or amount 0.75 s later.
    engine::Routine smallDelayMoneyAnim(std::string obj);
    // Counts the coin label up to the balance.
    engine::Routine animatePrilivNovca();
    // Engine messages the native side sends to "Main Camera".
    void AnimInApp(const std::string& obj);
    void GiveReward(const std::string& amount);
    void CoinsPrices(const std::string& prices);
    // Pack prices the bridge has from the native side ("small" to "mega"); null until then.
    std::optional<std::array<std::string, 4>> BridgePrices() const;

    // ---- the daily reward
    void StartConnectivityCheck();
    void CollectDailyReward();
    // The first-frame connectivity probe, then the content server's day and the daily reward.
    engine::Routine checkInternet();
    engine::Routine checkDailyRewards();
    // A reminder for the next day; nothing yet.
    void PosaljiNotifikacijuZaSutra();

  private:
    // The stored balance has been read into `money`.
    bool storedMoneyRead = false;
    // Coins of the credit routines still waiting to show; their kept credits are theirs to pay.
    std::multiset<long long> creditsOnTheWay;
    // Stores the balance and saves the store.
    void SaveMoney();
    // Adds reported coins to the balance and takes them out of the kept credits, in one commit.
    void AddCredit(long long coins);
    void WearBoughtGarment(GameObject& entry, ItemKind kind);
    void WearBoughtTights(GameObject& entry, ItemKind);
    void WearBoughtHairColor(GameObject& entry, ItemKind);
    void BuySharedTexture(GameObject& entry, ItemKind);
    void BuyGarmentTexture(GameObject& entry, ItemKind);
    // The garment kind whose colour panel is `lists_->texcat`, and the field that holds what is
    // worn of it; null for another panel.
    const ItemKindRow* TexcatKind() const;
    Ref<GameObject>* TexcatGarment();
    // The flag a texture purchase sets, from the thumbnail the dialog stands on.
    std::string BoughtTextureKey(bool shared);
    void ApplyBoughtTexture(const Ref<GameObject>& garment, const engine::TexturePtr& picture,
                            const std::string& thumbnail);
    // Coins of a daily card (streak day 1 to 5).
    int DailyCardCoins(int day);
    void ShowDailyCards(int from, int to, bool shown);
    void ShowDailyPanel();
    void ResetDailyStreak();
    // Writes the record naming today, with today's coins kept until they are paid.
    void RecordDailyReward(long long today);
    void ShowNoInternetNotice();

  public:
    // ---- links to the parts it works with and to the behaviour that runs its routines, set by
    // the controller that holds them all
    Outfit* outfit_ = nullptr;
    ItemLists* lists_ = nullptr;
    Panels* panels_ = nullptr;
    Adverts* adverts_ = nullptr;
    Stages* stages_ = nullptr;
    Gesture* gesture_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
