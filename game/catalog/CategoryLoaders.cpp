// The seven category buttons: one procedure, a row per list.
#include "engine/components/Animation.h"
#include "engine/core/Engine.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/CategoryLists.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using data::CatalogList;

namespace {

using Marker = Ref<Transform> Scrolling::*;

// What a list's loader touches besides its catalog row.
struct LoaderRow {
    CatalogList list;
    Ref<Transform> Scrolling::*button;
    Marker mainMarker;
    // Parked when the same button closes the list again.
    Marker parkedOnClose[2];
};

// Hair and Skin share selectorHair, so one marker shows the hairstyle in one list and the skin in
// the other. A null in parkedOnClose means there is no second marker to park.
constexpr LoaderRow kLoaders[] = {
    {CatalogList::Hair,
     &Scrolling::button_HairAndMakeup,
     &Scrolling::selectorHair,
     {&Scrolling::selectorHair, &Scrolling::selectorOko}},
    {CatalogList::Skin,
     &Scrolling::button_Skin,
     &Scrolling::selectorHair,
     {&Scrolling::selectorHair, &Scrolling::selectorOko}},
    {CatalogList::Top,
     &Scrolling::button_Top,
     &Scrolling::selectorTop,
     {&Scrolling::selectorTop, nullptr}},
    {CatalogList::Dress,
     &Scrolling::button_Dress,
     &Scrolling::selectorDress,
     {&Scrolling::selectorDress, nullptr}},
    {CatalogList::Pants,
     &Scrolling::button_Pants,
     &Scrolling::selectorPants,
     {&Scrolling::selectorPants, nullptr}},
    {CatalogList::Shoes,
     &Scrolling::button_Shoes,
     &Scrolling::selectorShoes,
     {&Scrolling::selectorShoes, &Scrolling::selectorCarapa}},
    {CatalogList::Accessories,
     &Scrolling::button_Accessories,
     &Scrolling::selectorAcc,
     {&Scrolling::selectorAcc, nullptr}},
};

// Throws for a list without a row, so a new CatalogList value that reaches LoadCategory needs a
// row in kLoaders as well.
const LoaderRow& LoaderFor(CatalogList list) {
    for (const LoaderRow& row : kLoaders)
        if (row.list == list)
            return row;
    throw std::out_of_range("no loader for that list");
}

// Collider size of the doll once the panel is closed, unless the list's row keeps its own view.
const Vector3 kClosedSize{12, 19, 12};
constexpr int kWholeBodySlot = 6;

}  // namespace

void Scrolling::ucitajHair() {
    LoadCategory(CatalogList::Hair);
}
void Scrolling::ucitajKozu() {
    LoadCategory(CatalogList::Skin);
}
void Scrolling::ucitajTop() {
    LoadCategory(CatalogList::Top);
}
void Scrolling::ucitajDress() {
    LoadCategory(CatalogList::Dress);
}
void Scrolling::ucitajPants() {
    LoadCategory(CatalogList::Pants);
}
void Scrolling::ucitajShoes() {
    LoadCategory(CatalogList::Shoes);
}
void Scrolling::ucitajAccessories() {
    LoadCategory(CatalogList::Accessories);
}

// Rebuilds the list from its catalog row on every call, even when the tap turns out to close it,
// and then decides from previousClicked what happens to the panel. The camera slot and the doll's
// collider come last because they depend on the panel's resulting state.
void Scrolling::LoadCategory(CatalogList list) {
    const data::ListRow& row = data::CatalogListRow(list);
    // Looked up before the scene is touched, so a list without a loader throws with the screen
    // unchanged.
    const LoaderRow& loader = LoaderFor(list);

    accScrollerHolder->SetActive(false);
    Transform& items = hairScrollerHolder->transform();
    items.setPosition({inventoryBound->position().x, 6, items.position().z});
    click->Play();
    previousItemName.clear();
    StowBuyDialog();
    for (auto* panel : {&colorHolder, &colorHolderTop, &colorHolderDress, &colorHolderPants,
                        &colorHolderShoes, &colorHolderAcc, &makeupHolder})
        (*panel)->SetActive(false);
    // The hair colour panel keeps its cubes.
    for (auto* panel : {&colorHolderTop, &colorHolderDress, &colorHolderPants, &colorHolderShoes,
                        &colorHolderAcc})
        DeleteChilds2(*panel);
    const Vector3 button = (this->*loader.button)->position();
    selector->setPosition({button.x, button.y, 0});
    kategorije->SetActive(true);
    // Markers are parked before the old entries are destroyed, since a marker still attached to an
    // entry would go with it. This also clears the marks of the previous list; PlaceListMarkers
    // later places just those of the new one.
    resetSelectors();
    DestroyEntries(hairScrollerHolder->transform());

    // LoadItems lowers pomPos by 1.78 after each clone, so it runs 1.2, -0.58, -2.36 and so on.
    // Without this reset it would carry on from the end of the previous list.
    pomPos = 1.2f;
    for (const CatalogEntry& e : row.entries()) {
        // A spacer clones lastChild; other entries clone the child of kategorije at templateIndex,
        // so the order of those children in the scene must match the catalog.
        Ref<GameObject> item =
            e.isSpacer()
                ? lastChild
                : engine::RefTo(kategorije->transform().GetChild(e.templateIndex).gameObject());
        engine::MaterialPtr mat =
            e.materialSet.empty()
                ? nullptr
                : engine::Resources::Load<engine::Material>(std::string(e.materialSet));
        LoadItems(item, std::string(e.category), std::string(e.index), mat,
                  std::string(e.condition), std::string(e.regIndex));
    }
    // Has to follow the loop, because it finds the new entries by name or position under
    // hairScrollerHolder.
    PlaceListMarkers(list);
    GameObject& mainMarker = (this->*loader.mainMarker)->gameObject();
    if (!mainMarker.activeSelf())
        mainMarker.SetActive(true);
    hairScrollerHolder->SetActive(true);
    if (colorPickerBound->gameObject().activeSelf())
        colorPickerBound->gameObject().SetActive(false);

    GameObject& panel = inventoryBound->gameObject();
    auto playOpening = [&] {
        if (auto anim = panel.GetComponent<engine::Animation>())
            anim->Play();
    };
    // previousClicked holds the button whose list is open and is empty when none is. Tapping Top
    // three times opens, closes and opens again; Top followed by Hair takes the last branch, where
    // the panel stays as it is and the animation plays again.
    if (previousClicked.empty()) {
        panel.SetActive(true);
        previousClicked = colliderName;
        playOpening();
    } else if (previousClicked == colliderName) {
        // The same button again closes the list.
        panel.SetActive(!panel.activeSelf());
        selector->setPosition(selectorNeutralPosition);
        previousClicked.clear();
        for (Marker m : loader.parkedOnClose)
            if (m)
                ParkMarker(*(this->*m));
        // The entries built earlier in this call go again, after the markers are parked, in the
        // same order as above.
        DestroyEntries(hairScrollerHolder->transform());
    } else {
        previousClicked = colliderName;
        playOpening();
    }

    // Read after the branches, since the toggle may have switched the panel off. A row with
    // keepsViewWhenClosed sets its own camera slot and collider either way, but the last collider
    // values are stored just for an open list.
    const bool open = panel.activeSelf();
    if (open || row.keepsViewWhenClosed) {
        camMove = row.openSlot;
        dollCollider->size = row.openSize;
        dollCollider->center = row.openCenter;
        if (open) {
            lastColliderSize = row.openSize;
            lastColliderCenter = row.openCenter;
        }
    } else {
        camMove = kWholeBodySlot;
        dollCollider->size = kClosedSize;
        dollCollider->center = Vector3::zero();
    }
    zoomedOutOnClick = false;
}

// Expects resetSelectors to have run, so a case that places nothing leaves its marker parked. Worn
// objects and pictures are matched by name, so an entry's name, category plus index, has to equal
// that of the object or texture it stands for.
void Scrolling::PlaceListMarkers(CatalogList list) {
    GameObject& items = *hairScrollerHolder;
    // A worn item without an entry leaves its marker without a parent.
    auto place = [&](const Ref<Transform>& marker, const Ref<GameObject>& entry) {
        if (entry)
            PlaceOnListEntry(*marker, *entry);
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
            place(selectorHair, firstHair ? ChildAt(items, 4) : entryFor(curHair));
            place(selectorOko, firstOko ? ChildAt(items, 0) : entryForPicture(tempOko));
            break;
        case CatalogList::Skin:
            PlaceSkinMarker();
            break;
        case CatalogList::Top:
            // With no top worn the marker stays parked, whereas the shoes marker loses its parent
            // when no shoes are worn. Dress and pants follow the top.
            if (curTop)
                place(selectorTop, entryFor(curTop));
            break;
        case CatalogList::Dress:
            if (curDress)
                place(selectorDress, entryFor(curDress));
            break;
        case CatalogList::Pants:
            if (curPants)
                place(selectorPants, entryFor(curPants));
            break;
        case CatalogList::Shoes: {
            place(selectorShoes, entryFor(curShoes));
            // Entry 0 is marked while firstCarapa is set, and also when the body's material has no
            // decal texture. Otherwise the entry named like tempCarapa is used, and without one
            // the marker loses its parent.
            Ref<GameObject> tights = ChildAt(items, 0);
            if (!firstCarapa) {
                Ref<GameObject> body = ChildNamed(*doll, "Telo");
                engine::MaterialPtr skin =
                    body ? body->GetComponent<engine::Renderer>()->material() : nullptr;
                if (skin && skin->GetTexture("_DecalTex"))
                    tights = entryForPicture(tempCarapa);
            }
            place(selectorCarapa, tights);
            break;
        }
        case CatalogList::Accessories:
            // Stays parked until the main loop marks a chosen kind.
            break;
    }
}

// Finds the worn skin from the body material's name, not from a stored choice. Without a body or
// material the marker stays parked; a name that leads to no entry takes it off its parent.
void Scrolling::PlaceSkinMarker() {
    Ref<GameObject> body = ChildNamed(*doll, "Telo");
    engine::MaterialPtr skin = body ? body->GetComponent<engine::Renderer>()->material() : nullptr;
    if (!skin)
        return;
    // "BodySkin03 (Instance)": the skin number sits 13 characters before the end. A material
    // the renderer was given as its own keeps the plain resource name, "BodySkin03".
    const std::string& name = skin->name;
    // "BodySkin03 (Instance)" has 21 characters, so the read starts at 8 and gives "03"; plain
    // "BodySkin03" has 10 and is read from 8 as well. The size checks keep the unsigned
    // subtraction from wrapping on a short name.
    std::optional<std::string_view> number;
    if (Contains(name, "Instance")) {
        if (name.size() >= 13)
            number = FixedRead(name, name.size() - 13, 2);
    } else if (name.size() >= 2) {
        number = FixedRead(name, name.size() - 2, 2);
    }
    Ref<GameObject> entry =
        number ? ChildNamed(*hairScrollerHolder, "Skin" + std::string(*number)) : nullptr;
    if (entry)
        PlaceOnListEntry(*selectorHair, *entry);
    else
        selectorHair->SetParent(nullptr);
}

void Scrolling::resetSelectors() {
    for (auto* m : {&selectorHair, &selectorOko, &selectorTop, &selectorDress, &selectorPants,
                    &selectorShoes, &selectorCarapa, &selectorOgrlica, &selectorTasna,
                    &selectorNarukvica, &selectorNaocare, &selectorAcc})
        ParkMarker(**m);
}

}  // namespace game
