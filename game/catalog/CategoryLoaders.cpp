// The seven category buttons: one procedure, a row per list.
#include "engine/components/Animation.h"
#include "engine/core/Engine.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/CategoryLists.h"
#include "game/economy/Wallet.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

using data::CatalogList;

namespace {

using Marker = Ref<Transform> Panels::*;

// What a list's loader touches besides its catalog row.
struct LoaderRow {
    CatalogList list;
    Ref<Transform> Stages::*button;
    // Shown after every load of the list. Skin has no marker of its own here and borrows the hair
    // one.
    Marker mainMarker;
    // Parked when the same button closes the list again.
    Marker parkedOnClose[2];
};

// Looked up by the list value, so the order of rows is free. A nullptr in the last column is an
// unused slot that the closing code skips.
constexpr LoaderRow kLoaders[] = {
    {CatalogList::Hair,
     &Stages::button_HairAndMakeup,
     &Panels::selectorHair,
     {&Panels::selectorHair, &Panels::selectorOko}},
    {CatalogList::Skin,
     &Stages::button_Skin,
     &Panels::selectorHair,
     {&Panels::selectorHair, &Panels::selectorOko}},
    {CatalogList::Top, &Stages::button_Top, &Panels::selectorTop, {&Panels::selectorTop, nullptr}},
    {CatalogList::Dress,
     &Stages::button_Dress,
     &Panels::selectorDress,
     {&Panels::selectorDress, nullptr}},
    {CatalogList::Pants,
     &Stages::button_Pants,
     &Panels::selectorPants,
     {&Panels::selectorPants, nullptr}},
    {CatalogList::Shoes,
     &Stages::button_Shoes,
     &Panels::selectorShoes,
     {&Panels::selectorShoes, &Panels::selectorCarapa}},
    {CatalogList::Accessories,
     &Stages::button_Accessories,
     &Panels::selectorAcc,
     {&Panels::selectorAcc, nullptr}},
};

// A list added to the catalog needs a row in kLoaders too, or its button throws here.
const LoaderRow& LoaderFor(CatalogList list) {
    for (const LoaderRow& row : kLoaders)
        if (row.list == list)
            return row;
    throw std::out_of_range("no loader for that list");
}

// The doll's collider size and camera slot once a list is closed, unless its row keeps the view.
const Vector3 kClosedSize{12, 19, 12};
constexpr int kWholeBodySlot = 6;

}  // namespace

// The seven entry points differ only in the list they pass. Whether a click opens, switches or
// closes is decided in LoadCategory from the collider names kept in the gesture, not from the
// list.
void ItemLists::ucitajHair() {
    LoadCategory(CatalogList::Hair);
}
void ItemLists::ucitajKozu() {
    LoadCategory(CatalogList::Skin);
}
void ItemLists::ucitajTop() {
    LoadCategory(CatalogList::Top);
}
void ItemLists::ucitajDress() {
    LoadCategory(CatalogList::Dress);
}
void ItemLists::ucitajPants() {
    LoadCategory(CatalogList::Pants);
}
void ItemLists::ucitajShoes() {
    LoadCategory(CatalogList::Shoes);
}
void ItemLists::ucitajAccessories() {
    LoadCategory(CatalogList::Accessories);
}

// Rebuilds the list first and only then works out whether the click opened, switched or closed it;
// a closing click destroys the new entries again. The camera and the collider are set last, from
// the panel's final state.
void ItemLists::LoadCategory(CatalogList list) {
    const data::ListRow& row = data::CatalogListRow(list);
    const LoaderRow& loader = LoaderFor(list);

    accScrollerHolder->SetActive(false);
    Transform& items = hairScrollerHolder->transform();
    // Only x and y are reset, to the panel's x and a height of 6; z keeps its value.
    items.setPosition({panels_->inventoryBound->position().x, 6, items.position().z});
    stages_->click->Play();
    gesture_->previousItemName.clear();
    wallet_->StowBuyDialog();
    for (auto* panel : {&panels_->colorHolder, &panels_->colorHolderTop, &panels_->colorHolderDress,
                        &panels_->colorHolderPants, &panels_->colorHolderShoes,
                        &panels_->colorHolderAcc, &panels_->makeupHolder})
        (*panel)->SetActive(false);
    // The hair colour panel keeps its cubes.
    for (auto* panel :
         {&panels_->colorHolderTop, &panels_->colorHolderDress, &panels_->colorHolderPants,
          &panels_->colorHolderShoes, &panels_->colorHolderAcc})
        DeleteChilds2(*panel);
    const Vector3 button = (stages_->*loader.button)->position();
    panels_->selector->setPosition({button.x, button.y, 0});
    kategorije->SetActive(true);
    panels_->resetSelectors();
    DestroyEntries(hairScrollerHolder->transform());

    // Starts over for each load. LoadItemsAcc lowers the same field by 1.5 per tile, so a value
    // left from the accessory strip would otherwise carry into this list.
    pomPos = 1.2f;
    for (const CatalogEntry& e : row.entries()) {
        // A spacer reuses lastChild as its template; other entries take a child of kategorije by
        // index, and GetChild throws MissingReference when the catalog names one that is not
        // there.
        Ref<GameObject> item =
            e.isSpacer()
                ? lastChild
                : engine::RefTo(kategorije->transform().GetChild(e.templateIndex).gameObject());
        // An entry without a material set passes a null material on to LoadItems.
        engine::MaterialPtr mat =
            e.materialSet.empty()
                ? nullptr
                : engine::Resources::Load<engine::Material>(std::string(e.materialSet));
        LoadItems(item, std::string(e.category), std::string(e.index), mat,
                  std::string(e.condition), std::string(e.regIndex));
    }
    // Has to follow the loop above, since the markers find their entries by name or position among
    // the tiles just made.
    PlaceListMarkers(list);
    GameObject& mainMarker = (panels_->*loader.mainMarker)->gameObject();
    if (!mainMarker.activeSelf())
        mainMarker.SetActive(true);
    hairScrollerHolder->SetActive(true);
    // While the picker is inactive, LoadColors and LoadColorsZaFrizure return without adding a
    // cube.
    if (panels_->colorPickerBound->gameObject().activeSelf())
        panels_->colorPickerBound->gameObject().SetActive(false);

    GameObject& panel = panels_->inventoryBound->gameObject();
    auto playOpening = [&] {
        if (auto anim = panel.GetComponent<engine::Animation>())
            anim->Play();
    };
    // An empty previousClicked means no list is open. The panel is made active before its
    // animation is played.
    if (gesture_->previousClicked.empty()) {
        panel.SetActive(true);
        gesture_->previousClicked = gesture_->colliderName;
        playOpening();
    } else if (gesture_->previousClicked == gesture_->colliderName) {
        // The same button again closes the list.
        panel.SetActive(!panel.activeSelf());
        panels_->selector->setPosition(panels_->selectorNeutralPosition);
        // Emptied so that the next click on this or any other button counts as a first opening.
        gesture_->previousClicked.clear();
        // Pointers to members, so an unused slot is null and tests false: Top parks one marker,
        // Shoes parks two.
        for (Marker m : loader.parkedOnClose)
            if (m)
                panels_->ParkMarker(*(panels_->*m));
        DestroyEntries(hairScrollerHolder->transform());
    } else {
        // Another button while a list is open: the panel's active state is left alone, only its
        // contents change and the opening animation plays again.
        gesture_->previousClicked = gesture_->colliderName;
        playOpening();
    }

    // Read after the branches above, because the same-button case has just toggled it.
    const bool open = panel.activeSelf();
    if (open || row.keepsViewWhenClosed) {
        stages_->camMove = row.openSlot;
        stages_->dollCollider->size = row.openSize;
        stages_->dollCollider->center = row.openCenter;
        // A closed list that keeps its view still sets the camera slot and collider, but leaves
        // the last collider values as they were.
        if (open) {
            stages_->lastColliderSize = row.openSize;
            stages_->lastColliderCenter = row.openCenter;
        }
    } else {
        stages_->camMove = kWholeBodySlot;
        stages_->dollCollider->size = kClosedSize;
        stages_->dollCollider->center = Vector3::zero();
    }
    stages_->zoomedOutOnClick = false;
}

// Ties each marker to the entry whose name equals that of the worn object or picture. The entries
// must already be under hairScrollerHolder.
void ItemLists::PlaceListMarkers(CatalogList list) {
    GameObject& items = *hairScrollerHolder;
    // A worn item without an entry leaves its marker without a parent.
    auto place = [&](const Ref<Transform>& marker, const Ref<GameObject>& entry) {
        // Without an entry the marker becomes a root and stays where it is in the world, as
        // SetParent keeps the world placement by default.
        if (entry)
            panels_->PlaceOnListEntry(*marker, *entry);
        else
            marker->SetParent(nullptr);
    };
    auto entryFor = [&](const Ref<GameObject>& worn) {
        return worn ? ChildNamed(items, worn->name()) : nullptr;
    };
    auto entryForPicture = [&](const engine::TexturePtr& picture) {
        return picture ? ChildNamed(items, picture->name) : nullptr;
    };
    switch (list) {
        case CatalogList::Hair:
            // Until a hairstyle is chosen the one worn at start is entry 4.
            place(panels_->selectorHair,
                  outfit_->firstHair ? ChildAt(items, 4) : entryFor(outfit_->curHair));
            place(panels_->selectorOko,
                  outfit_->firstOko ? ChildAt(items, 0) : entryForPicture(outfit_->tempOko));
            break;
        case CatalogList::Skin:
            PlaceSkinMarker();
            break;
        case CatalogList::Top:
            // With nothing worn the marker is not touched and stays as resetSelectors left it;
            // Dress and Pants do the same. Hair and Shoes call place regardless, so there a
            // missing item unparents the marker.
            if (outfit_->curTop)
                place(panels_->selectorTop, entryFor(outfit_->curTop));
            break;
        case CatalogList::Dress:
            if (outfit_->curDress)
                place(panels_->selectorDress, entryFor(outfit_->curDress));
            break;
        case CatalogList::Pants:
            if (outfit_->curPants)
                place(panels_->selectorPants, entryFor(outfit_->curPants));
            break;
        case CatalogList::Shoes: {
            place(panels_->selectorShoes, entryFor(outfit_->curShoes));
            // Entry 0 stands for the tights until some are chosen, and also when the body's
            // material has no decal texture. Otherwise the entry is found by the picture's name
            // and may be null.
            Ref<GameObject> tights = ChildAt(items, 0);
            if (!outfit_->firstCarapa) {
                Ref<GameObject> body = ChildNamed(*outfit_->doll, "Telo");
                engine::MaterialPtr skin =
                    body ? body->GetComponent<engine::Renderer>()->material() : nullptr;
                if (skin && skin->GetTexture("_DecalTex"))
                    tights = entryForPicture(outfit_->tempCarapa);
            }
            place(panels_->selectorCarapa, tights);
            break;
        }
        case CatalogList::Accessories:
            // Stays parked until the main loop marks a chosen kind.
            break;
    }
}

// Works back from the name of the body's material to the list entry: "03" in the name leads to the
// entry "Skin03". It moves the hair marker, which the skin list shares.
void ItemLists::PlaceSkinMarker() {
    Ref<GameObject> body = ChildNamed(*outfit_->doll, "Telo");
    engine::MaterialPtr skin = body ? body->GetComponent<engine::Renderer>()->material() : nullptr;
    // With no material to read, the marker is left as it was.
    if (!skin)
        return;
    // "BodySkin03 (Instance)": the skin number sits 13 characters before the end. A material
    // the renderer was given as its own keeps the plain resource name, "BodySkin03".
    const std::string& name = skin->name;
    std::optional<std::string_view> number;
    // In the 21 characters of "BodySkin03 (Instance)" the number starts at 21 - 13 = 8. The size
    // tests keep the subtraction from wrapping on a short name, which then gives no number.
    if (Contains(name, "Instance")) {
        if (name.size() >= 13)
            number = FixedRead(name, name.size() - 13, 2);
    } else if (name.size() >= 2) {
        number = FixedRead(name, name.size() - 2, 2);
    }
    // No number and no entry of that name end alike: the marker loses its parent.
    Ref<GameObject> entry =
        number ? ChildNamed(*hairScrollerHolder, "Skin" + std::string(*number)) : nullptr;
    if (entry)
        panels_->PlaceOnListEntry(*panels_->selectorHair, *entry);
    else
        panels_->selectorHair->SetParent(nullptr);
}

}  // namespace game
