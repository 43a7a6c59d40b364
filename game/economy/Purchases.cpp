// Buying a locked entry: the buy dialog, the 30 coins, the unlock list or texture flag, and
// putting what was bought on the doll.
#include <string>

#include "engine/components/Animation.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/Catalog.h"
#include "game/wardrobe/Scrolling.h"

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

}  // namespace

void Scrolling::LockedItemClicked() {
    GameObject& entry = *selectedItem;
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
        colorPickerBound->gameObject().SetActive(false);
        for (auto* panel : {&colorHolder, &colorHolderTop, &colorHolderPants, &colorHolderDress,
                            &colorHolderShoes})
            (*panel)->SetActive(false);
        previousItemName.clear();
    }
    zzBuyItem->SetActive(true);
    PlayDialogClip(*zzBuyItem, 0, 1);
}

void Scrolling::BuyLockedItem() {
    GameObject& entry = *selectedItem;
    const std::string name = entry.name();
    engine::Debug::Log("sel.item: " + name);
    if (!(money - kPrice >= 0)) {
        buyCoinsScreen->GetComponent<engine::BoxCollider>()->enabled = true;
        StartCoroutine(scrollBuyMoney(0, 1), "scrollBuyMoney");
        return;
    }

    using Wear = void (Scrolling::*)(GameObject&, int);
    struct Kind {
        const char* word;
        const char* unless;  // a name with this is not of the kind
        const char* list;    // unlock list; null when the kind writes none
        IdFrom id;
        Wear wear;  // null: worn later, or not at all
        int code;
    };
    static const Kind kKinds[] = {
        {"frizura", "Color", "frizure", IdFrom::RegIndex, &Scrolling::WearBoughtGarment, 1},
        {"majica", "Tekstura", "majice", IdFrom::RegIndex, &Scrolling::WearBoughtGarment, 2},
        {"pantalone", "Tekstura", "pantalone", IdFrom::RegIndex, &Scrolling::WearBoughtGarment, 3},
        {"haljina", "Tekstura", "haljine", IdFrom::RegIndex, &Scrolling::WearBoughtGarment, 4},
        {"obuca", "Tekstura", "obuca", IdFrom::RegIndex, &Scrolling::WearBoughtGarment, 5},
        {"Carapa", nullptr, "carape", IdFrom::RegIndex, &Scrolling::WearBoughtTights, 0},
        {"TeksturaA", nullptr, nullptr, IdFrom::TextureFlag, &Scrolling::BuyTexture, 1},
        {"Tekstura", nullptr, nullptr, IdFrom::TextureFlag, &Scrolling::BuyTexture, 0},
        {"Colorfrizura", nullptr, "bojakose", IdFrom::HairColorName,
         &Scrolling::WearBoughtHairColor, 0},
        {"Naocare", nullptr, "naocare", IdFrom::AccNumber, nullptr, 0},
        {"Narukvica", nullptr, "narukvice", IdFrom::AccNumber, nullptr, 0},
        {"Ogrlica", nullptr, "ogrlice", IdFrom::AccNumber, nullptr, 0},
        {"Torbica", nullptr, "tasne", IdFrom::AccNumber, nullptr, 0},
    };
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds)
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
        id = BoughtTextureKey(kind->code == 1);
    }
    const float balance = money - kPrice;
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    try {
        store.Transaction([&] {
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
    struct Parks {
        Scrolling& s;
        const std::string& name;
        ~Parks() { s.StartCoroutine(s.FinishBuy(name), "FinishBuy"); }
    } parks{*this, name};
    DialogCollider(*zzBuyItem, false);
    entry.transform().GetChild(0).gameObject().SetActive(false);
    ShowMoney();
    loseMoney->GetComponent<engine::Animation>()->Play();
    PlayDialogClip(*zzBuyItem, 0.25f, -1);
    if (kind && kind->wear)
        (this->*kind->wear)(entry, kind->code);
}

void Scrolling::WearBoughtGarment(GameObject& entry, int code) {
    Ref<GameObject> worn = ChildNamed(*doll, entry.name());
    if (!worn)
        throw engine::MissingReference("the doll has no \"" + entry.name() + "\"");
    Ref<GameObject>* slots[] = {nullptr, &curHair, &curTop, &curPants, &curDress, &curShoes};
    *slots[code] = worn;
    if (code == 1)
        OwnMaterial(*worn).setColor(curColor);
    DeselectOthers(worn, code);
    if (code == 5)
        if (Ref<GameObject> twin = ChildNamed(*doll, LeftTwin(entry.name())))
            twin->SetActive(true);
}

void Scrolling::WearBoughtTights(GameObject& entry, int) {
    tempCarapa = clickedItem == "Carapa01" ? nullptr
                                           : engine::Resources::Load<engine::Texture>(entry.name());
    Ref<GameObject> body = ChildNamed(*doll, "Telo");
    if (!body)
        throw engine::MissingReference("the doll has no \"Telo\"");
    OwnMaterial(*body).SetTexture("_DecalTex", tempCarapa);
}

void Scrolling::WearBoughtHairColor(GameObject& entry, int) {
    // The cube shows one and a half times the palette colour; a purchase wears the cube's.
    curColor = OwnMaterial(entry).color();
    OwnMaterial(*curHair).setColor(curColor);
    Transform& marker = *selectorColorHair;
    marker.gameObject().SetActive(true);
    const Vector3 at = entry.transform().position();
    marker.setPosition({at.x, at.y, selectorNeutralPosition.z});
    marker.SetParent(&entry.transform());
}

void Scrolling::BuyTexture(GameObject&, int shared) {
    // The flag named by TextureKey is already stored with the coins.
    shared ? BuyItemZaTeksture() : BuyItemZaUnikatneTeksture();
    TextureKey.clear();
}

engine::Routine Scrolling::FinishBuy(std::string cathegory) {
    while (DialogClip(*zzBuyItem).IsPlaying(kDialogClip))
        co_await engine::NextFrame{};
    StowBuyDialog();
    DialogCollider(*zzBuyItem, true);
    // A bought accessory is worn once the dialog is out of the way.
    using Wear = void (Scrolling::*)(const std::string&);
    const std::pair<const char*, Wear> accessories[] = {
        {"Naocare", &Scrolling::NaocareSelected},
        {"Narukvica", &Scrolling::NarukvicaSelected},
        {"Ogrlica", &Scrolling::OgrlicaSelected},
        {"Torbica", &Scrolling::TasnaSelected}};
    for (const auto& [kind, wear] : accessories)
        if (Contains(cathegory, kind)) {
            (this->*wear)(cathegory);
            break;
        }
}

}  // namespace game
