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

// The colour comes from the tapped cube's own material, so the cube is the only source of the
// shade. A locked cube leaves the method before the marker moves or the hair changes.
void Outfit::ApplyHairColor() {
    wallet_->ParkBuyDialog();
    lists_->selectedItem = engine::Find(gesture_->clickedItem);
    GameObject& cube = *lists_->selectedItem;
    const Color c = OwnMaterial(cube).color();
    lastWasTexture = false;
    // A cube without ItemProperties counts as unlocked. For a locked one, selectedItem already
    // points to the cube when the wallet is called.
    if (auto props = cube.GetComponent<ItemProperties>(); props && IsLocked(props->condition)) {
        wallet_->LockedItemClicked();
        return;
    }
    panels_->selectorColorHair->gameObject().SetActive(true);
    panels_->PlaceSelector(*panels_->selectorColorHair, cube);
    // A cube whose red is 0.8 gives the hair a red of 0.6. The dimmed colour, not the cube's, is
    // what curColor keeps.
    curColor = c * kHairFactor;
    OwnMaterial(*curHair).setColor(curColor);
}

// Handles what the garments share, the selection and the marker, then hands the cube's undimmed
// colour to the method for the kind. The marker is reached through a member pointer in the kind's
// table row.
void Outfit::ApplyGarmentColor(ItemKind kind) {
    wallet_->ParkBuyDialog();
    lists_->selectedItem = engine::Find(gesture_->clickedItem);
    GameObject& cube = *lists_->selectedItem;
    const Color c = OwnMaterial(cube).color();
    Transform& marker = *(panels_->*KindRow(kind).colorMarker);
    // The top's marker stays as it is; the others are shown.
    if (kind != ItemKind::Top)
        marker.gameObject().SetActive(true);
    panels_->PlaceSelector(marker, cube);
    using Paint = void (Outfit::*)(const Color&);
    // A kind missing from this table falls out of the loop: its marker has moved, but no garment
    // is painted. A new colourable garment needs a row here.
    const std::pair<ItemKind, Paint> paints[] = {{ItemKind::Top, &Outfit::ColorTop},
                                                 {ItemKind::Dress, &Outfit::ColorDress},
                                                 {ItemKind::Pants, &Outfit::ColorPants},
                                                 {ItemKind::Shoes, &Outfit::ColorShoes}};
    for (const auto& [garment, paint] : paints)
        if (garment == kind)
            return (this->*paint)(c);
}

// Paints the top's first material only, and keeps the colour in curColorTop.
void Outfit::ColorTop(const Color& c) {
    curColorTop = c;
    engine::Material& m = *MaterialsOf(*curTop).first;
    m.setColor(c);
    // These tops get their pattern as a decal over the new colour and return before the texture
    // and rim steps below.
    if (StartsWith(curTop->name(), "majica09")) {
        m.SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>("majica10Decal"));
        return;
    }
    // ApplyTexture sets lastWasTexture, so this runs on the first colour tap after a texture.
    // Without it the thumbnail's texture would stay on the material under the new colour.
    if (m.mainTexture() && lastWasTexture) {
        // This top's own pattern is its main texture and stays under any colour.
        if (WearsGameTexture(m) && !Contains(curTop->name(), "majica08"))
            m.setMainTexture(nullptr);
        lastWasTexture = false;
    }
    GiveRim(m, lists_->RimColor());
}

// Three cases: a two-material dress takes the full colour on its second material and a darker one
// on the first; a haljina09 dress puts the full colour in its decal; any other dress takes it on
// its single material.
void Outfit::ColorDress(const Color& c) {
    curColorDress = c;
    const GarmentMaterials m = MaterialsOf(*curDress);
    if (m.two()) {
        // Textures go onto the trim slot of a two-material dress.
        if (m.second->mainTexture() && lastWasTexture && WearsGameTexture(*m.first)) {
            m.first->setMainTexture(nullptr);
            lastWasTexture = false;
        }
        // With a green of 0.5, the second material gets 0.5 and the trim 0.35, so the trim keeps
        // its contrast under any cube but a black one.
        m.second->setColor(c);
        m.first->setColor(c * kDressFactor);
        GiveRim(*m.second, lists_->RimColor());
    } else if (StartsWith(curDress->name(), "haljina09")) {
        m.first->SetTexture("_DecalTex",
                            engine::Resources::Load<engine::Texture>("haljina09Decal"));
        // The base gets the shade at 0.7 and the decal the full colour; with equal colours the
        // drawn pattern would not stand out from the cloth.
        m.first->setColor(c * kDressFactor);
        m.first->SetColor("_DecalColor", c);
    } else {
        if (lastWasTexture && WearsGameTexture(*m.first)) {
            m.first->setMainTexture(nullptr);
            lastWasTexture = false;
        }
        m.first->setColor(c);
        GiveRim(*m.first, lists_->RimColor());
    }
}

// All the work goes to the material that coloured() picks, the same one ApplyTexture uses for
// trousers, so a colour replaces exactly what a thumbnail put on.
void Outfit::ColorPants(const Color& c) {
    curColorPants = c;
    const GarmentMaterials m = MaterialsOf(*curPants);
    engine::Material& part = m.coloured();
    // The flag is cleared only when a texture is really taken off; later colour taps then skip
    // this step.
    if (lastWasTexture && WearsGameTexture(part)) {
        part.setMainTexture(nullptr);
        lastWasTexture = false;
    }
    part.setColor(c);
    // On a two-material pair the first material is always black, whichever cube was tapped;
    // ApplyTexture does the same.
    if (m.two())
        m.first->setColor(Color::black());
    GiveRim(part, lists_->RimColor());
    // A one-material pair keeps its drawn decal under a plain colour.
    if (m.two())
        part.SetTexture("_DecalTex", nullptr);
}

// Both shoes are painted in step. The tests are made on the worn shoe alone and their result is
// applied to its twin, so the two models must have the same number and order of materials.
void Outfit::ColorShoes(const Color& c) {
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
    // The twin's material is not asked for the property; it follows the worn shoe's answer.
    if (r.coloured().HasProperty("_RimColor")) {
        r.coloured().SetColor("_RimColor", lists_->RimColor());
        l.coloured().SetColor("_RimColor", lists_->RimColor());
    }
    // A decal handed over by a thumbnail would otherwise remain on top of the plain colour.
    // One-material shoes skip this and keep theirs.
    if (r.two()) {
        r.second->SetTexture("_DecalTex", nullptr);
        l.coloured().SetTexture("_DecalTex", nullptr);
    }
    panels_->curSelectorShoes = panels_->selectorColorShoes;
}

// The tile's object name is also the resource name of its make-up texture, so renaming a tile
// breaks the load.
void Outfit::ApplyMakeup() {
    wallet_->ParkBuyDialog();
    lists_->selectedItem = engine::Find(gesture_->clickedItem);
    GameObject& tile = *lists_->selectedItem;
    panels_->selectorSminka->gameObject().SetActive(true);
    panels_->PlaceSelector(*panels_->selectorSminka, tile);
    // Set after PlaceSelector, so this size holds whatever scale the placing left.
    panels_->selectorSminka->setLocalScale({1.5f, 1.5f, 1.5f});
    tempSminka = engine::Resources::Load<engine::Texture>(tile.name());
    // The make-up goes on as a decal, leaving the material's main texture and colour alone.
    // tempMats must already hold at least two materials.
    tempMats.at(1)->SetTexture("_DecalTex", tempSminka);
}

}  // namespace game
