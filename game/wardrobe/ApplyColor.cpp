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
    ParkBuyDialog();
    selectedItem = engine::Find(clickedItem);
    GameObject& cube = *selectedItem;
    const Color c = OwnMaterial(cube).color();
    lastWasTexture = false;
    if (auto props = cube.GetComponent<ItemProperties>(); props && IsLocked(props->condition)) {
        LockedItemClicked();
        return;
    }
    selectorColorHair->gameObject().SetActive(true);
    PlaceSelector(*selectorColorHair, cube);
    curColor = c * kHairFactor;
    OwnMaterial(*curHair).setColor(curColor);
}

void Scrolling::ApplyGarmentColor(ItemKind kind) {
    ParkBuyDialog();
    selectedItem = engine::Find(clickedItem);
    GameObject& cube = *selectedItem;
    const Color c = OwnMaterial(cube).color();
    Transform& marker = *(this->*KindRow(kind).colorMarker);
    // The top's marker stays as it is; the others are shown.
    if (kind != ItemKind::Top)
        marker.gameObject().SetActive(true);
    PlaceSelector(marker, cube);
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
    curColorTop = c;
    engine::Material& m = *MaterialsOf(*curTop).first;
    m.setColor(c);
    if (StartsWith(curTop->name(), "majica09")) {
        m.SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>("majica10Decal"));
        return;
    }
    if (m.mainTexture() && lastWasTexture) {
        // This top's own pattern is its main texture and stays under any colour.
        if (WearsGameTexture(m) && !Contains(curTop->name(), "majica08"))
            m.setMainTexture(nullptr);
        lastWasTexture = false;
    }
    GiveRim(m, RimColor());
}

void Scrolling::ColorDress(const Color& c) {
    curColorDress = c;
    const GarmentMaterials m = MaterialsOf(*curDress);
    if (m.two()) {
        // Textures go onto the trim slot of a two-material dress.
        if (m.second->mainTexture() && lastWasTexture && WearsGameTexture(*m.first)) {
            m.first->setMainTexture(nullptr);
            lastWasTexture = false;
        }
        m.second->setColor(c);
        m.first->setColor(c * kDressFactor);
        GiveRim(*m.second, RimColor());
    } else if (StartsWith(curDress->name(), "haljina09")) {
        m.first->SetTexture("_DecalTex",
                            engine::Resources::Load<engine::Texture>("haljina09Decal"));
        m.first->setColor(c * kDressFactor);
        m.first->SetColor("_DecalColor", c);
    } else {
        if (lastWasTexture && WearsGameTexture(*m.first)) {
            m.first->setMainTexture(nullptr);
            lastWasTexture = false;
        }
        m.first->setColor(c);
        GiveRim(*m.first, RimColor());
    }
}

void Scrolling::ColorPants(const Color& c) {
    curColorPants = c;
    const GarmentMaterials m = MaterialsOf(*curPants);
    engine::Material& part = m.coloured();
    if (lastWasTexture && WearsGameTexture(part)) {
        part.setMainTexture(nullptr);
        lastWasTexture = false;
    }
    part.setColor(c);
    if (m.two())
        m.first->setColor(Color::black());
    GiveRim(part, RimColor());
    // A one-material pair keeps its drawn decal under a plain colour.
    if (m.two())
        part.SetTexture("_DecalTex", nullptr);
}

void Scrolling::ColorShoes(const Color& c) {
    curColorShoes = c;
    const GarmentMaterials r = MaterialsOf(*curShoes);
    const GarmentMaterials l = MaterialsOf(ShoeTwin());
    if (lastWasTexture && WearsGameTexture(r.coloured())) {
        r.coloured().setMainTexture(nullptr);
        l.coloured().setMainTexture(nullptr);
        lastWasTexture = false;
    }
    r.coloured().setColor(c);
    l.coloured().setColor(c);
    if (r.two()) {
        r.first->setColor(Color::black());
        l.first->setColor(Color::black());
    }
    if (r.coloured().HasProperty("_RimColor")) {
        r.coloured().SetColor("_RimColor", RimColor());
        l.coloured().SetColor("_RimColor", RimColor());
    }
    if (r.two()) {
        r.second->SetTexture("_DecalTex", nullptr);
        l.coloured().SetTexture("_DecalTex", nullptr);
    }
    curSelectorShoes = selectorColorShoes;
}

void Scrolling::ApplyMakeup() {
    ParkBuyDialog();
    selectedItem = engine::Find(clickedItem);
    GameObject& tile = *selectedItem;
    selectorSminka->gameObject().SetActive(true);
    PlaceSelector(*selectorSminka, tile);
    selectorSminka->setLocalScale({1.5f, 1.5f, 1.5f});
    tempSminka = engine::Resources::Load<engine::Texture>(tile.name());
    tempMats.at(1)->SetTexture("_DecalTex", tempSminka);
}

}  // namespace game
