// Colour cubes of the garment panels and the hair-colour panel.
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "game/catalog/ColorText.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/SceneLookup.h"
#include "game/catalog/UnlockList.h"
#include "game/data/ItemKinds.h"
#include "game/panels/Panels.h"

namespace game {

namespace {

constexpr Color kWhiteCubeOutline{0.62f, 0.6f, 0.7f, 1};

// A white cube's frame is drawn grey, so on the pale panel it reads as a colour and not as an
// empty slot.
void OutlineWhiteCube(GameObject& cube, const Color& colr) {
    // A cube with fewer than two materials has no frame to tint; the frame is the second one.
    auto r = cube.GetComponent<engine::Renderer>();
    if (colr != Color::white() || r->sharedMaterials.size() < 2)
        return;
    r->materials()[1]->setColor(kWhiteCubeOutline);
}

}  // namespace

// Adds one cube to a garment's colour panel, or nothing while the colour picker is inactive. Br,
// the category and the index live on only in the cube's name.
void ItemLists::LoadColors(int Br, const Ref<GameObject>& item, const Ref<GameObject>& itemParent,
                           const Color& colr, int index, float /*y*/,
                           const std::string& condition) {
    if (!panels_->colorPickerBound->gameObject().activeSelf())
        return;
    GameObject& cube = ClonePanelEntry(item, itemParent, false);
    OwnMaterial(cube).setColor(colr);
    OutlineWhiteCube(cube, colr);
    cube.setName(ColorCubeName(Br, category, std::to_string(index)));
    ItemProperties& props = EntryProperties(cube);
    // The catalog's condition goes in first and a stored unlock then overrides it, so the lock
    // test below sees the final state and a bought colour gets no badge.
    props.condition = condition;
    const engine::KeyValueStore& store = engine::PlayerPrefs::store();
    const char* list = kGarmentColorUnlockList;
    if (store.HasKey(list) && UnlockListHasNumber(store.GetString(list), index))
        props.condition = "unlocked";
    if (IsLocked(props.condition))
        AddLockBadge(cube, 1, {0, 0, 2}, false);
}

// The hair counterpart of LoadColors: the index is text, and the cube also carries the highlight
// and decal values in its properties.
void ItemLists::LoadColorsZaFrizure(int Br, const Ref<GameObject>& item,
                                    const Ref<GameObject>& itemParent, const Color& colr,
                                    const std::string& index, float specular,
                                    const Color& specularColor, const std::string& decal,
                                    const Color& decalcolor, const std::string& condition) {
    if (!panels_->colorPickerBound->gameObject().activeSelf())
        return;
    GameObject& cube = ClonePanelEntry(item, itemParent, false);
    engine::Material& m = OwnMaterial(cube);
    // Only the cube is brightened: a red of 0.4 shows as 0.6. The properties below keep the
    // colours passed in unscaled.
    m.setColor(colr * 1.5f);
    cube.setName(ColorCubeName(Br, category, index));
    ItemProperties& props = EntryProperties(cube);
    props.specularValue = specular;
    props.specColor = specularColor;
    props.decalTex = decal;
    props.decColor = decalcolor;
    props.condition = condition;
    // Hair colours have their own unlock list, taken from the hair row of the kinds table.
    if (StoredUnlockListHas(engine::PlayerPrefs::store(), KindRow(ItemKind::Hair).colorUnlockList,
                            index))
        props.condition = "unlocked";
    if (IsLocked(props.condition))
        AddLockBadge(cube, 0.35f, {-0.2f, 0.2f, -1}, true);
    // The cube's highlight.
    if (props.specularValue <= 1)
        m.SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>("obuca01Decal"));
    // The highlight keeps the specular colour but only 0.3 of its alpha, so an alpha of 1 becomes
    // 0.3.
    if (props.decColor != Color::white())
        m.SetColor("_DecalColor", props.specColor * Color(1, 1, 1, 0.3f));
}

// Text that ReadColorPieces cannot read raises ParseError with the text quoted; no default colour
// is put in its place.
Color ItemLists::ParseColor(const std::string& col) {
    std::optional<Color> c = ReadColorPieces(col);
    if (!c)
        throw engine::ParseError("not a colour: \"" + col + "\"");
    return *c;
}

// Brings channels from 0-255 to 0-1 without clamping: 255, 128, 0, 255 becomes 1, about 0.502, 0,
// 1.
Color ItemLists::prilagodiBoje(float r, float g, float b, float a) {
    return {r / 255, g / 255, b / 255, a / 255};
}

}  // namespace game
