// A tap on a texture thumbnail puts its texture, tint and decal on the worn garment.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/ItemKinds.h"
#include "game/wardrobe/GarmentMaterials.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {

using engine::Material;
using engine::TexturePtr;

TexturePtr LoadTexture(std::string_view path) {
    return engine::Resources::Load<engine::Texture>(std::string(path));
}

// "GenTextures/TeksturaA05" or, for a variant, "GenTextures/TeksturaA05-1".
TexturePtr SharedTexture(std::string_view name) {
    const size_t length = CharAt(name, 11) == '-' ? 13 : 11;
    auto head = FixedRead(name, 0, length);
    return head ? LoadTexture("GenTextures/" + std::string(*head)) : nullptr;
}

// One-material models whose drawn decal stays under any texture.
bool KeepsDecal(const ItemKindRow& k, const std::string& garment) {
    if (k.kind == ItemKind::Pants)
        return StartsWith(garment, "pantalone04") || garment == "pantalone03_fin_sk";
    if (k.kind == ItemKind::Shoes)
        return StartsWith(garment, "obuca03") || StartsWith(garment, "obuca10");
    return false;
}

// Copies the thumbnail's decal and its colour; `onlyDeclared` skips those it does not have.
void CopyDecal(const Material& from, Material& to, bool onlyDeclared) {
    if (!onlyDeclared || from.HasProperty("_DecalTex"))
        to.SetTexture("_DecalTex", from.GetTexture("_DecalTex"));
    if (!onlyDeclared || from.HasProperty("_DecalColor"))
        to.SetColor("_DecalColor", from.GetColor("_DecalColor"));
}

// The decal named between "#dec" and the last "#" (kept when the name names none), and the
// colour between "$col" and the last "$", else white on a material that has a decal colour.
void DecalRule(ItemLists& lists, std::string_view name, Material& m) {
    if (auto decal = MarkedPart(name, "#dec", '#'))
        m.SetTexture("_DecalTex", LoadTexture(*decal));
    if (auto text = MarkedPart(name, "$col", '$')) {
        // Inside the colour text: without "RGBA(" and ")".
        auto inside = text->size() > 6 ? text->substr(5, text->size() - 6) : std::string_view{};
        m.SetColor("_DecalColor", lists.ParseColor(std::string(inside)));
    } else if (m.HasProperty("_DecalColor")) {
        m.SetColor("_DecalColor", Color::white());
    }
}

}  // namespace

void Outfit::ApplyTexture(bool shared) {
    const std::string name = gesture_->clickedItem;
    wallet_->ParkBuyDialog();
    lastWasTexture = true;
    lists_->selectedItem = engine::Find(name);
    GameObject& thumb = *lists_->selectedItem;
    if (auto props = thumb.GetComponent<ItemProperties>(); props && IsLocked(props->condition)) {
        std::string panel = thumb.transform().parent()->name();
        panel = panel.size() > 5 ? panel.substr(5) : std::string();
        for (size_t at; (at = panel.find("_Holder")) != std::string::npos;)
            panel.erase(at, 7);
        lists_->texcat = panel;
        wallet_->LockedItemClicked();
        return;
    }
    const ItemKindRow* kind = GarmentKindInName(name);
    if (!kind)
        return;

    Transform& marker = *(panels_->*kind->colorMarker);
    panels_->PlaceSelector(marker, thumb);
    marker.setLocalScale({1.1f, 1.1f, 1.1f});
    if (kind->kind != ItemKind::Top)
        marker.gameObject().SetActive(true);
    GameObject* twin = nullptr;
    if (kind->kind == ItemKind::Shoes) {
        panels_->curSelectorShoes = panels_->selectorColorShoes;
        twin = &ShoeTwin();
    }

    TexturePtr texture;
    if (shared) {
        texture = SharedTexture(name);
    } else if (auto head = FixedRead(name, 0, kind->textureNameLength)) {
        texture = LoadTexture(*head);
    }
    Material& look = OwnMaterial(thumb);
    const Color tint = look.color();

    GameObject& garment = *(this->*kind->worn);
    const GarmentMaterials worn = MaterialsOf(garment);
    const bool pair = kind->kind == ItemKind::Shoes;
    const GarmentMaterials left = pair ? MaterialsOf(*twin) : GarmentMaterials{};
    // Tops and dresses wear textures on their first material.
    const bool firstSlot = kind->kind == ItemKind::Top || kind->kind == ItemKind::Dress;
    Material& on = firstSlot ? *worn.first : worn.coloured();

    auto dress = [&](Material& m) {
        m.setMainTexture(texture);
        m.setColor(tint);
    };
    dress(on);
    if (pair)
        dress(left.coloured());
    if (!firstSlot && worn.two()) {
        worn.first->setColor(Color::black());
        if (pair)
            left.first->setColor(Color::black());
    }
    const bool rim = on.HasProperty("_RimColor");
    GiveRim(on, lists_->RimColor());
    if (pair && rim)
        left.coloured().SetColor("_RimColor", lists_->RimColor());

    if (!firstSlot && worn.two()) {
        // Two-material trousers and shoes carry the thumbnail's own decal; shared-texture
        // thumbnails of shoes always hand theirs on.
        const bool onlyDeclared = !(pair && shared);
        CopyDecal(look, on, onlyDeclared);
        if (pair)
            CopyDecal(look, left.coloured(), onlyDeclared);
        return;
    }
    if (KeepsDecal(*kind, garment.name()))
        return;
    DecalRule(*lists_, name, on);
    if (pair)
        DecalRule(*lists_, name, left.coloured());
}

}  // namespace game
