// Tapping a strip tile: the none tile takes the kind off the doll, a free variant puts its look
// (read back from the tile's name) on the doll object, a locked one opens the buy dialog.
#include <optional>
#include <string_view>

#include "engine/components/Animation.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "game/catalog/ColorText.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/AccessoryKinds.h"
#include "game/economy/Wallet.h"
#include "game/panels/PanelSteps.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"

namespace game {

using namespace panel_steps;

namespace {

Color ColorPart(std::string_view text) {
    std::optional<Color> c = ReadColorText(text);
    if (!c)
        throw engine::ParseError("not a colour: \"" + std::string(text) + "\"");
    return *c;
}

engine::Animation& DollAnimation(const Panels& s) {
    return *s.outfit_->doll->GetComponent<engine::Animation>();
}

// Shows the variant named by `tile` on the doll; a locked tile opens the buy dialog instead.
void Wear(Panels& s, const AccessoryStripKind& kind, const std::string& tile) {
    s.wallet_->ParkBuyDialog();
    s.lists_->selectedItem = engine::Find(tile);
    if (IsLocked(s.lists_->selectedItem->GetComponent<ItemProperties>()->condition)) {
        s.wallet_->LockedItemClicked();
        return;
    }
    if (kind.bag) {
        engine::Animation& anim = DollAnimation(s);
        // A pose or another clip keeps running.
        if (anim.IsPlaying("Idle"))
            anim.Play("IdleTasna");
    }
    // A name too short to hold a doll object's name wears nothing and keeps what is worn.
    const std::optional<std::string_view> objectName = FixedRead(tile, 0, kind.objectNameLength);
    Ref<GameObject> object = objectName ? ChildNamed(*s.outfit_->doll, *objectName) : nullptr;
    if (!object)
        throw engine::MissingReference("no doll object for \"" + tile + "\"");
    const AccessoryFields fields = FieldsOf(kind);
    s.outfit_->*fields.worn = object;
    s.lists_->DeselectOthers(object, KindCode(kind.kind.item));
    Ref<GameObject> twin;
    if (HasLeftTwin(object->name())) {
        twin = ChildNamed(*s.outfit_->doll, LeftTwin(object->name()));
        twin->SetActive(true);
    }

    if (std::optional<std::string_view> number = MarkedPart(tile, "|No", '|')) {
        // One label holder an object, however often it is worn.
        auto label = object->GetComponent<engine::ui::Text>();
        if (!label)
            label = engine::RefTo(object->AddComponent<engine::ui::Text>());
        label->text = std::string(*number);
    }
    const std::optional<std::string_view> color = MarkedPart(tile, "!col", '!');
    const std::optional<std::string_view> texture = MarkedPart(tile, "#tex", '#');
    const std::optional<std::string_view> decal = MarkedPart(tile, "$dectex", '$');
    const std::optional<std::string_view> decalColor = MarkedPart(tile, "^deccol", '^');
    auto picture = [](const std::optional<std::string_view>& path) {
        return path ? engine::Resources::Load<engine::Texture>(std::string(*path)) : nullptr;
    };
    engine::Material& m = OwnMaterial(*object);
    m.setColor(color ? ColorPart(*color) : Color::white());
    m.setMainTexture(picture(texture));
    m.SetTexture("_DecalTex", picture(decal));
    m.SetColor("_DecalColor", decalColor ? ColorPart(*decalColor) : Color::white());
    // The left wrist takes the colours only; its pictures stay.
    if (twin) {
        engine::Material& left = OwnMaterial(*twin);
        if (color)
            left.setColor(m.color());
        if (decalColor)
            left.SetColor("_DecalColor", m.GetColor("_DecalColor"));
    }
    PlaceOnTile(*(s.*fields.marker), ChildNamed(*s.lists_->accScrollerHolder, tile));
}

}  // namespace

void Panels::NoAccessoriesSelected() {
    if (gesture_->clickedItem != gesture_->releasedItem)
        return;
    wallet_->ParkBuyDialog();
    for (const AccessoryStripKind& kind : AccessoryStripKinds()) {
        if (!StartsWith(gesture_->clickedItem, kind.kind.noneTile))
            continue;
        const AccessoryFields fields = FieldsOf(kind);
        if (Ref<GameObject>& worn = outfit_->*fields.worn) {
            const std::string name = worn->name();
            if (HasLeftTwin(name))
                ChildNamed(*outfit_->doll, LeftTwin(name))->SetActive(false);
            ChildNamed(*outfit_->doll, name)->SetActive(false);
            worn = nullptr;
            if (kind.bag)
                DollAnimation(*this).Play("Idle");
        }
        PlaceOnTile(*(this->*fields.marker), ChildAt(*lists_->accScrollerHolder, 0));
        return;
    }
}

void Panels::WearAccessory(ItemKind kind, const std::string& name) {
    Wear(*this, StripKind(kind), name);
}
void Panels::NaocareSelected(const std::string& nameNaocare) {
    WearAccessory(ItemKind::Glasses, nameNaocare);
}
void Panels::NarukvicaSelected(const std::string& nameNarukvica) {
    WearAccessory(ItemKind::Bracelets, nameNarukvica);
}
void Panels::OgrlicaSelected(const std::string& nameOgrlica) {
    WearAccessory(ItemKind::Necklaces, nameOgrlica);
}
void Panels::TasnaSelected(const std::string& nameTasna) {
    WearAccessory(ItemKind::Bags, nameTasna);
}

}  // namespace game
