// A tap on a colour cube or a make-up tile colours the doll.
#include "engine/core/Engine.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/ItemKinds.h"
#include "game/wardrobe/GarmentMaterials.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

// Free hair colours are shown brighter on their cubes than they look on the hair.
constexpr float kHairFactor = 0.75f;
// A dress's trim, and the one-material dress with a drawn pattern, take a darker shade.
constexpr float kDressFactor = 0.7f;

}  // namespace

void Scrolling::ApplyHairColor() {
    wallet.ParkBuyDialog();
    lists.selectedItem = engine::Find(gesture.clickedItem);
    GameObject& cube = *lists.selectedItem;
    const Color c = OwnMaterial(cube).color();
    outfit.lastWasTexture = false;
    if (auto props = cube.GetComponent<ItemProperties>(); props && IsLocked(props->condition)) {
        wallet.LockedItemClicked();
        return;
    }
    panels.selectorColorHair->gameObject().SetActive(true);
    panels.PlaceSelector(*panels.selectorColorHair, cube);
    outfit.curColor = c * kHairFactor;
    OwnMaterial(*outfit.curHair).setColor(outfit.curColor);
}

void Scrolling::ApplyGarmentColor(ItemKind kind) {
    wallet.ParkBuyDialog();
    lists.selectedItem = engine::Find(gesture.clickedItem);
    GameObject& cube = *lists.selectedItem;
    const Color c = OwnMaterial(cube).color();
    Transform& marker = *(panels.*KindRow(kind).colorMarker);
    // The top's marker stays as it is; the others are shown.
    if (kind != ItemKind::Top)
        marker.gameObject().SetActive(true);
    panels.PlaceSelector(marker, cube);
    using Paint = void (Scrolling::*)(const Color&);
    const std::pair<ItemKind, Paint> paints[] = {{ItemKind::Top, &Scrolling::ColorTop},
                                                 {ItemKind::Dress, &Scrolling::ColorDress},
                                                 {ItemKind::Pants, &Scrolling::ColorPants},
                                                 {ItemKind::Shoes, &Scrolling::ColorShoes}};
    for (const auto& [garment, paint] : paints)
        if (garment == kind)
            return (this->*paint)(c);
}

void Scrolling::ColorTop(const Color& c) {
    outfit.curColorTop = c;
    engine::Material& m = *MaterialsOf(*outfit.curTop).first;
    m.setColor(c);
    if (StartsWith(outfit.curTop->name(), "majica09")) {
        m.SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>("majica10Decal"));
        return;
    }
    if (m.mainTexture() && outfit.lastWasTexture) {
        // This top's own pattern is its main texture and stays under any colour.
        if (WearsGameTexture(m) && !Contains(outfit.curTop->name(), "majica08"))
            m.setMainTexture(nullptr);
        outfit.lastWasTexture = false;
    }
    GiveRim(m, lists.RimColor());
}

void Scrolling::ColorDress(const Color& c) {
    outfit.curColorDress = c;
    const GarmentMaterials m = MaterialsOf(*outfit.curDress);
    if (m.two()) {
        // Textures go onto the trim slot of a two-material dress.
        if (m.second->mainTexture() && outfit.lastWasTexture && WearsGameTexture(*m.first)) {
            m.first->setMainTexture(nullptr);
            outfit.lastWasTexture = false;
        }
        m.second->setColor(c);
        m.first->setColor(c * kDressFactor);
        GiveRim(*m.second, lists.RimColor());
    } else if (StartsWith(outfit.curDress->name(), "haljina09")) {
        m.first->SetTexture("_DecalTex",
                            engine::Resources::Load<engine::Texture>("haljina09Decal"));
        m.first->setColor(c * kDressFactor);
        m.first->SetColor("_DecalColor", c);
    } else {
        if (outfit.lastWasTexture && WearsGameTexture(*m.first)) {
            m.first->setMainTexture(nullptr);
            outfit.lastWasTexture = false;
        }
        m.first->setColor(c);
        GiveRim(*m.first, lists.RimColor());
    }
}

void Scrolling::ColorPants(const Color& c) {
    outfit.curColorPants = c;
    const GarmentMaterials m = MaterialsOf(*outfit.curPants);
    engine::Material& part = m.coloured();
    if (outfit.lastWasTexture && WearsGameTexture(part)) {
        part.setMainTexture(nullptr);
        outfit.lastWasTexture = false;
    }
    part.setColor(c);
    if (m.two())
        m.first->setColor(Color::black());
    GiveRim(part, lists.RimColor());
    // A one-material pair keeps its drawn decal under a plain colour.
    if (m.two())
        part.SetTexture("_DecalTex", nullptr);
}

void Scrolling::ColorShoes(const Color& c) {
    outfit.curColorShoes = c;
    const GarmentMaterials r = MaterialsOf(*outfit.curShoes);
    const GarmentMaterials l = MaterialsOf(ShoeTwin());
    if (outfit.lastWasTexture && WearsGameTexture(r.coloured())) {
        r.coloured().setMainTexture(nullptr);
        l.coloured().setMainTexture(nullptr);
        outfit.lastWasTexture = false;
    }
    r.coloured().setColor(c);
    l.coloured().setColor(c);
    if (r.two()) {
        r.first->setColor(Color::black());
        l.first->setColor(Color::black());
    }
    if (r.coloured().HasProperty("_RimColor")) {
        r.coloured().SetColor("_RimColor", lists.RimColor());
        l.coloured().SetColor("_RimColor", lists.RimColor());
    }
    if (r.two()) {
        r.second->SetTexture("_DecalTex", nullptr);
        l.coloured().SetTexture("_DecalTex", nullptr);
    }
    panels.curSelectorShoes = panels.selectorColorShoes;
}

void Scrolling::ApplyMakeup() {
    wallet.ParkBuyDialog();
    lists.selectedItem = engine::Find(gesture.clickedItem);
    GameObject& tile = *lists.selectedItem;
    panels.selectorSminka->gameObject().SetActive(true);
    panels.PlaceSelector(*panels.selectorSminka, tile);
    panels.selectorSminka->setLocalScale({1.5f, 1.5f, 1.5f});
    outfit.tempSminka = engine::Resources::Load<engine::Texture>(tile.name());
    outfit.tempMats.at(1)->SetTexture("_DecalTex", outfit.tempSminka);
}

}  // namespace game
