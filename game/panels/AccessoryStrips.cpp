// The accessory strip of one kind: the none tile, sixteen variants on two atlas pages, a spacer,
// and the kind's marker on the tile of what the doll wears.

#include <optional>

#include "engine/components/Animation.h"
#include "engine/components/ui/Text.h"
#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/AccessoryKinds.h"
#include "game/panels/PanelSteps.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

using namespace panel_steps;

namespace {

constexpr const char* kPageOne = "MaterialSetAccessoriesItems";
constexpr const char* kPageTwo = "MaterialSetAccessoriesItems 1";

// Both pages are shared: the atlas picture put into one shows on every tile that uses it.
engine::MaterialPtr LoadPage(const char* page) {
    engine::MaterialPtr m = engine::Resources::Load<engine::Material>(page);
    if (!m)
        throw engine::MissingReference(std::string("no material \"") + page + "\"");
    return m;
}

std::string TwoDigits(int n) {
    std::string digits = std::to_string(n);
    return digits.size() < 2 ? "0" + digits : digits;
}

// The tile name of what `worn` wears, read back from its material and the variant number
// its label holder carries.
std::string WornTileName(GameObject& worn) {
    const engine::Material& m = OwnMaterial(worn);
    const engine::TexturePtr main = m.mainTexture();
    const engine::TexturePtr decal = m.GetTexture("_DecalTex");
    const Color decalColor = m.GetColor("_DecalColor");
    std::optional<std::string> number;
    // No variant colour is white, so a white one means the number part was never written.
    // Without a label holder the number is empty and the colour part still counts.
    if (m.color() != Color::white()) {
        auto label = worn.GetComponent<engine::ui::Text>();
        number = label ? label->text : std::string();
    }
    return AccessoryTileName(worn.name(), "", number, m.color(), main ? main->name : "",
                             decal ? decal->name : "", decalColor != Color::white(), decalColor);
}

}  // namespace

void Panels::FillAccessoryStrip(const std::string& builder) {
    const AccessoryStripKind* kind = StripKindByBuilder(builder);
    if (!kind)
        return;
    const AccessoryFields fields = FieldsOf(*kind);
    if (kind->bag) {
        auto& anim = *outfit_->doll->GetComponent<engine::Animation>();
        if (outfit_->curTasna)
            anim.CrossFade("IdleTasna");
        else
            anim.Play("Idle");
    }
    lists_->pomPos = 1.2f;

    const std::string atlas = "tekstureInterfejs" + std::string(kind->kind.atlasWord) + "Selekcija";
    const engine::MaterialPtr pageOne = LoadPage(kPageOne);
    const engine::MaterialPtr pageTwo = LoadPage(kPageTwo);
    pageOne->setMainTexture(engine::Resources::Load<engine::Texture>(atlas));
    if (kind->kind.item == ItemKind::Glasses)
        engine::Debug::Log("MATERIAJL: " +
                           (pageOne->mainTexture() ? pageOne->mainTexture()->name : "null"));

    const Color white = Color::white();
    lists_->LoadItemsAcc(ChildAt(*lists_->kategorije, 0), std::string(kind->kind.noneTile), "",
                         pageOne, "", "", "", "", 1, white, white, "unlocked");
    for (size_t i = 0; i < kind->variants.size(); ++i) {
        const bool firstPage = i < kVariantsPerPage;
        if (i == kVariantsPerPage)
            pageTwo->setMainTexture(engine::Resources::Load<engine::Texture>(atlas + " 1"));
        const AccessoryVariant& v = kind->variants[i];
        lists_->LoadItemsAcc(
            ChildAt(*lists_->kategorije, static_cast<int>(i % kVariantsPerPage) + 1),
            std::string(kind->kind.kindWord), std::string(v.model), firstPage ? pageOne : pageTwo,
            TwoDigits(static_cast<int>(i) + 1), std::string(v.texture), std::string(v.decal),
            v.hasDecalColor ? "on" : "", 1, v.color, v.decalColor,
            firstPage ? "unlocked" : "locked99");
    }
    lists_->LoadItemsAcc(lists_->lastChild, "zzzzzz", "", nullptr, "", "", "", "", 1, white, white,
                         "");

    Transform& marker = *(this->*fields.marker);
    Ref<GameObject> tile;
    if (const Ref<GameObject>& worn = outfit_->*fields.worn) {
        const std::string name = WornTileName(*worn);
        engine::Debug::Log(name);
        tile = ChildNamed(*lists_->accScrollerHolder, name);
    } else {
        tile = ChildAt(*lists_->accScrollerHolder, 0);
    }
    PlaceOnTile(marker, tile);

    const ItemKindRow& row = KindRow(kind->kind.item);
    stages_->camMove = stages_->zoomedOutOnClick ? kZoomedOpenSlot : row.openSlot;
    GameObject& strip = *lists_->accScrollerHolder;
    TogglePanel(*this, strip.activeSelf(), row.closedSlot, {9, 19, 3.5f}, {-2.5f, 0, 0},
                [&] { strip.SetActive(false); });
    if (!kind->bag || !stages_->zoomedOutOnClick)
        stages_->lastPosition = strip.activeSelf() ? row.openSlot : row.closedSlot;
}

}  // namespace game
