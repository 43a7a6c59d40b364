// Tapping a strip tile: the none tile takes the kind off the doll, a free variant puts its look
// (read back from the tile's name) on the doll object, a locked one opens the buy dialog.
#include <optional>
#include <string_view>

#include "engine/components/Animation.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "game/catalog/ColorText.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/NameText.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/AccessoryKinds.h"
#include "game/panels/PanelSteps.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

using namespace panel_steps;

namespace {

// A part of a tile name runs from its marker's first occurrence to the last occurrence of its
// closer. A closer missing after the marker leaves the part out rather than reading outside
// the name.
std::optional<std::string> MarkedPart(std::string_view name, std::string_view marker, char closer) {
    const size_t at = name.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t from = at + marker.size();
    const size_t to = name.rfind(closer);
    if (to == std::string_view::npos || to < from)
        return std::nullopt;
    return std::string(name.substr(from, to - from));
}

Color ColorPart(const std::string& text) {
    std::optional<Color> c = ReadColorText(text);
    if (!c)
        throw engine::ParseError("not a colour: \"" + text + "\"");
    return *c;
}

const AccessoryStripKind& KindOf(std::string_view kindWord) {
    for (const AccessoryStripKind& k : AccessoryStripKinds())
        if (k.kind.kindWord == kindWord)
            return k;
    throw engine::MissingReference("no accessory kind \"" + std::string(kindWord) + "\"");
}

engine::Animation& DollAnimation(const Scrolling& s) {
    return *s.doll->GetComponent<engine::Animation>();
}

// Shows the variant named by `tile` on the doll; a locked tile opens the buy dialog instead.
void Wear(Scrolling& s, const AccessoryStripKind& kind, const std::string& tile) {
    s.ParkBuyDialog();
    s.selectedItem = engine::Find(tile);
    if (IsLocked(s.selectedItem->GetComponent<ItemProperties>()->condition)) {
        s.LockedItemClicked();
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
    Ref<GameObject> object = objectName ? ChildNamed(*s.doll, *objectName) : nullptr;
    if (!object)
        throw engine::MissingReference("no doll object for \"" + tile + "\"");
    const AccessoryFields fields = FieldsOf(kind);
    s.*fields.worn = object;
    s.DeselectOthers(object, kind.exclusivityCode);
    Ref<GameObject> twin;
    if (HasLeftTwin(object->name())) {
        twin = ChildNamed(*s.doll, LeftTwin(object->name()));
        twin->SetActive(true);
    }

    if (std::optional<std::string> number = MarkedPart(tile, "|No", '|')) {
        object->AddComponent<engine::TextMesh>();
        object->GetComponent<engine::TextMesh>()->text = *number;
    }
    const std::optional<std::string> color = MarkedPart(tile, "!col", '!');
    const std::optional<std::string> texture = MarkedPart(tile, "#tex", '#');
    const std::optional<std::string> decal = MarkedPart(tile, "$dectex", '$');
    const std::optional<std::string> decalColor = MarkedPart(tile, "^deccol", '^');
    auto picture = [](const std::optional<std::string>& path) {
        return path ? engine::Resources::Load<engine::Texture>(*path) : nullptr;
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
    PlaceOnTile(*(s.*fields.marker), ChildNamed(*s.accScrollerHolder, tile));
}

}  // namespace

void Scrolling::NoAccessoriesSelected() {
    if (clickedItem != releasedItem)
        return;
    ParkBuyDialog();
    for (const AccessoryStripKind& kind : AccessoryStripKinds()) {
        if (!StartsWith(clickedItem, kind.kind.noneTile))
            continue;
        const AccessoryFields fields = FieldsOf(kind);
        if (Ref<GameObject>& worn = this->*fields.worn) {
            const std::string name = worn->name();
            if (HasLeftTwin(name))
                ChildNamed(*doll, LeftTwin(name))->SetActive(false);
            ChildNamed(*doll, name)->SetActive(false);
            worn = nullptr;
            if (kind.bag)
                DollAnimation(*this).Play("Idle");
        }
        PlaceOnTile(*(this->*fields.marker), ChildAt(*accScrollerHolder, 0));
        return;
    }
}

void Scrolling::NaocareSelected(const std::string& nameNaocare) {
    Wear(*this, KindOf("Naocare"), nameNaocare);
}
void Scrolling::NarukvicaSelected(const std::string& nameNarukvica) {
    Wear(*this, KindOf("Narukvica"), nameNarukvica);
}
void Scrolling::OgrlicaSelected(const std::string& nameOgrlica) {
    Wear(*this, KindOf("Ogrlica"), nameOgrlica);
}
void Scrolling::TasnaSelected(const std::string& nameTasna) {
    Wear(*this, KindOf("Torbica"), nameTasna);
}

}  // namespace game
