// Buying a locked entry: the buy dialog, the 30 coins, the unlock list or texture flag, and
// putting what was bought on the doll.
#include <string>

#include "engine/components/Animation.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/data/ItemKinds.h"
#include "game/economy/UnsavedCoins.h"
#include "game/economy/Wallet.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

constexpr float kPrice = 30;
constexpr const char* kDialogClip = "EasyFadeInZoomIn";

engine::Animation& DialogClip(GameObject& dialog) {
    return *dialog.transform().GetChild(0).gameObject().GetComponent<engine::Animation>();
}
void DialogCollider(GameObject& dialog, bool on) {
    dialog.transform().GetChild(0).gameObject().GetComponent<engine::BoxCollider>()->enabled = on;
}
void PlayDialogClip(GameObject& dialog, float time, float speed) {
    engine::Animation& anim = DialogClip(dialog);
    anim[kDialogClip].time = time;
    anim[kDialogClip].speed = speed;
    anim.Play(kDialogClip);
}

// Locked hair colours have two-digit running numbers and 16-character hairstyle names, which
// puts their id at characters 28 and 29 of the cube's name.
std::string HairColorId(const std::string& name) {
    const std::optional<std::string_view> id = FixedRead(name, 28, 2);
    if (!id)
        throw engine::ParseError("no hair colour id in \"" + name + "\"");
    return std::string(*id);
}

enum class IdFrom { RegIndex, AccNumber, HairColorName, TextureFlag };

// What a purchase of one kind of entry stores and puts on the doll, tried in table order: the
// first whose word the entry's name contains, unless it also contains `unless`.
struct PurchaseRow {
    std::string word;
    const char* unless;
    // Unlock list; null when the kind writes none.
    const char* list;
    IdFrom id;
    // Null: worn later, or not at all.
    void (Wallet::*wear)(GameObject&, ItemKind);
    ItemKind kind;
    // A texture flag: of a shared texture.
    bool shared;
};

}  // namespace

void Wallet::LockedItemClicked() {
    GameObject& entry = *lists_->selectedItem;
    Transform& dialog = zzBuyItem->transform();
    dialog.SetParent(&entry.transform());
    const std::string& name = entry.name();
    if (Contains(name, kSharedTexture)) {
        dialog.setLocalScale({0.75f, 0.75f, 0.75f});
        dialog.setLocalPosition({0, 0, 2});
    } else if (Contains(name, kGarmentTexture) || Contains(name, "Color")) {
        dialog.setLocalScale({0.75f, -0.75f, -1});
        dialog.setLocalPosition({0, 0, -2});
    } else {
        dialog.setLocalScale({1, 1, 1});
        dialog.setLocalPosition({0, 0, 2});
        panels_->colorPickerBound->gameObject().SetActive(false);
        for (auto* panel :
             {&panels_->colorHolder, &panels_->colorHolderTop, &panels_->colorHolderPants,
              &panels_->colorHolderDress, &panels_->colorHolderShoes})
            (*panel)->SetActive(false);
        gesture_->previousItemName.clear();
    }
    zzBuyItem->SetActive(true);
    PlayDialogClip(*zzBuyItem, 0, 1);
}

void Wallet::BuyLockedItem() {
    GameObject& entry = *lists_->selectedItem;
    const std::string name = entry.name();
    engine::Debug::Log("sel.item: " + name);
    if (!(money - kPrice >= 0)) {
        buyCoinsScreen->GetComponent<engine::BoxCollider>()->enabled = true;
        host_->StartCoroutine(scrollBuyMoney(0, 1), "scrollBuyMoney");
        return;
    }

    // Hairstyles and garments first, then tights, textures, hair colours and accessories.
    static const std::vector<PurchaseRow> kRows = [] {
        using S = Wallet;
        using enum ItemKind;
        using Wear = void (S::*)(GameObject&, ItemKind);
        auto item = [](ItemKind k, std::string_view unless, Wear wear, IdFrom id) {
            const ItemKindRow& row = KindRow(k);
            return PurchaseRow{std::string(row.prefix),
                               unless.empty() ? nullptr : unless.data(),
                               row.unlockList,
                               id,
                               wear,
                               k,
                               false};
        };
        auto texture = [](std::string_view word, Wear wear, bool shared) {
            return PurchaseRow{
                std::string(word), nullptr, nullptr, IdFrom::TextureFlag, wear, {}, shared};
        };
        std::vector<PurchaseRow> rows;
        for (const ItemKindRow& k : ItemKinds())
            if (k.wearing == Wearing::Hairstyle || k.wearing == Wearing::Garment)
                rows.push_back(item(k.kind, k.kind == Hair ? kColorCube : kGarmentTexture,
                                    &S::WearBoughtGarment, IdFrom::RegIndex));
        rows.push_back(item(Tights, {}, &S::WearBoughtTights, IdFrom::RegIndex));
        rows.push_back(texture(kSharedTexture, &S::BuySharedTexture, true));
        rows.push_back(texture(kGarmentTexture, &S::BuyGarmentTexture, false));
        rows.push_back({ColorCubeWord(Hair), nullptr, KindRow(Hair).colorUnlockList,
                        IdFrom::HairColorName, &S::WearBoughtHairColor, Hair, false});
        for (ItemKind k : StripKinds())
            rows.push_back(item(k, {}, nullptr, IdFrom::AccNumber));
        return rows;
    }();
    const PurchaseRow* kind = nullptr;
    for (const PurchaseRow& k : kRows)
        if (Contains(name, k.word) && !(k.unless && Contains(name, k.unless))) {
            kind = &k;
            break;
        }

    // What is bought is worked out first and stored with the coins in one commit, before any
    // step that can fail: coins are never spent without their unlock, nor the other way.
    ItemProperties& props = EntryProperties(entry);
    std::string id;
    if (kind && kind->id == IdFrom::RegIndex) {
        id = props.regIndex;
    } else if (kind && kind->id == IdFrom::AccNumber) {
        id = props.AccNumber;
        engine::Debug::Log("Kupio sam: " + id);
    } else if (kind && kind->id == IdFrom::HairColorName) {
        id = HairColorId(name);
        engine::Debug::Log("boja kose: " + id);
    } else if (kind && kind->id == IdFrom::TextureFlag) {
        id = BoughtTextureKey(kind->shared);
    }
    const float balance = money - kPrice;
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    try {
        CommitCoins(store, [&] {
            store.SetFloat("money", balance);
            if (kind && kind->list)
                // The first purchase of a category creates its list.
                store.SetString(
                    kind->list,
                    (store.HasKey(kind->list) ? store.GetString(kind->list) : "") + id + "#");
            else if (kind && kind->id == IdFrom::TextureFlag)
                store.SetInt(id, 1);
        });
        store.Save();
    } catch (const std::exception& e) {
        // Nothing changes: the coins, the lock and the open dialog tell the player so.
        engine::Debug::Log("the purchase of \"" + name + "\" could not be saved: " + e.what());
        return;
    }
    money = balance;
    props.condition = "unlocked";
    // The dialog is parked again even when what was bought fails to apply; its collider would
    // stay off for good otherwise.
    try {
        DialogCollider(*zzBuyItem, false);
        entry.transform().GetChild(0).gameObject().SetActive(false);
        ShowMoney();
        loseMoney->GetComponent<engine::Animation>()->Play();
        PlayDialogClip(*zzBuyItem, 0.25f, -1);
        if (kind && kind->wear)
            (this->*kind->wear)(entry, kind->kind);
    } catch (...) {
        host_->StartCoroutine(FinishBuy(name), "FinishBuy");
        throw;
    }
    host_->StartCoroutine(FinishBuy(name), "FinishBuy");
}

void Wallet::WearBoughtGarment(GameObject& entry, ItemKind kind) {
    Ref<GameObject> worn = ChildNamed(*outfit_->doll, entry.name());
    if (!worn)
        throw engine::MissingReference("the doll has no \"" + entry.name() + "\"");
    outfit_->*KindRow(kind).worn = worn;
    if (kind == ItemKind::Hair)
        OwnMaterial(*worn).setColor(outfit_->curColor);
    lists_->DeselectOthers(worn, KindCode(kind));
    if (kind == ItemKind::Shoes)
        if (Ref<GameObject> twin = ChildNamed(*outfit_->doll, LeftTwin(entry.name())))
            twin->SetActive(true);
}

void Wallet::WearBoughtTights(GameObject& entry, ItemKind) {
    outfit_->tempCarapa = gesture_->clickedItem == kNoTights
                              ? nullptr
                              : engine::Resources::Load<engine::Texture>(entry.name());
    Ref<GameObject> body = ChildNamed(*outfit_->doll, "Telo");
    if (!body)
        throw engine::MissingReference("the doll has no \"Telo\"");
    OwnMaterial(*body).SetTexture("_DecalTex", outfit_->tempCarapa);
}

void Wallet::WearBoughtHairColor(GameObject& entry, ItemKind) {
    // The cube shows one and a half times the palette colour; a purchase wears the cube's.
    outfit_->curColor = OwnMaterial(entry).color();
    OwnMaterial(*outfit_->curHair).setColor(outfit_->curColor);
    Transform& marker = *panels_->selectorColorHair;
    marker.gameObject().SetActive(true);
    const Vector3 at = entry.transform().position();
    marker.setPosition({at.x, at.y, panels_->selectorNeutralPosition.z});
    marker.SetParent(&entry.transform());
}

// The flag named by TextureKey is already stored with the coins.
void Wallet::BuySharedTexture(GameObject&, ItemKind) {
    BuyItemZaTeksture();
    TextureKey.clear();
}
void Wallet::BuyGarmentTexture(GameObject&, ItemKind) {
    BuyItemZaUnikatneTeksture();
    TextureKey.clear();
}

engine::Routine Wallet::FinishBuy(std::string cathegory) {
    while (DialogClip(*zzBuyItem).IsPlaying(kDialogClip))
        co_await engine::NextFrame{};
    StowBuyDialog();
    DialogCollider(*zzBuyItem, true);
    // A bought accessory is worn once the dialog is out of the way.
    for (ItemKind kind : StripKinds())
        if (Contains(cathegory, KindRow(kind).prefix)) {
            panels_->WearAccessory(kind, cathegory);
            break;
        }
}

}  // namespace game
