// The garment colour panels: one frame that reads each builder's row of the panel table.
#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/SceneLookup.h"
#include "game/data/ItemKinds.h"
#include "game/data/PanelTables.h"
#include "game/panels/PanelFrame.h"
#include "game/panels/PanelTokens.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

// Lock values the thumbnail builders read.
constexpr float kFree = 22;
constexpr float kLocked = 11;
constexpr float kMarkerScale = 1.1f;

engine::Renderer& RendererOf(GameObject& g) {
    auto r = g.GetComponent<engine::Renderer>();
    if (!r)
        throw engine::MissingReference("\"" + g.name() + "\" has no renderer");
    return *r;
}

// A top is coloured on its material; the other kinds on the second of exactly two.
engine::Material& ColourMaterial(GameObject& garment, ItemKind kind) {
    engine::Renderer& r = RendererOf(garment);
    // A kind other than a top with two materials carries its colour at index 1; one material, or
    // three, falls back to OwnMaterial, as a top does whatever its count.
    if (kind != ItemKind::Top && r.sharedMaterials.size() == 2)
        return *r.materials()[1];
    return OwnMaterial(garment);
}

// The garment's first material wears one of the game's textures.
bool WearsGameTexture(GameObject& garment) {
    // A garment without a main texture counts as plain. The name only has to contain
    // kGarmentTexture, so a longer name around it matches too.
    const engine::TexturePtr t = OwnMaterial(garment).mainTexture();
    return t && t->name.find(kGarmentTexture) != std::string::npos;
}

// The last entry whose colour equals the worn colour gets the marker.
void MarkWornColour(Panels& s, const data::PanelRow& row, const ItemKindRow& k, GameObject& worn) {
    // With no matching entry the marker stays where it was and colorMarkerPlaced keeps its old
    // value.
    const Color wornColour = ColourMaterial(worn, row.kind).color();
    // Such a top is coloured unscaled under a decal, so 0.7 of a cube never equals it.
    const bool scaled = row.topDiagnostics && worn.name().rfind("majica09", 0) == 0;
    Transform& marker = *(s.*k.colorMarker);
    for (Transform* entry : (s.*k.panel)->transform().children()) {
        auto r = entry->gameObject().GetComponent<engine::Renderer>();
        engine::MaterialPtr m = r ? r->material() : nullptr;
        if (!m)
            continue;
        // The scaling is for the comparison alone; the entry keeps its own colour. A cube channel
        // of 1.0 is compared as 0.7.
        const Color c = scaled ? m->color() * 0.7f : m->color();
        if (wornColour != c)
            continue;
        PlaceOnPanelEntry(marker, *entry, Vector3::one() * kMarkerScale);
        s.*k.colorMarkerPlaced = s.*k.colorMarker;
        if (row.topDiagnostics && !scaled)
            engine::Debug::Log("koj mu je");
    }
}

// Adds the row's texture thumbnails in the order ParseThumbnails gives them. The decal and its
// colour belong to the row, so they are resolved once and shared by all of them.
void MakeThumbnails(Panels& s, const data::PanelRow& row, const Ref<GameObject>& panel) {
    const Color decalColour = Resolve(ParseColorToken(row.decalColor), s.outfit_->colorsC);
    const std::string decal(row.decal);
    for (const PanelThumb& t : ParseThumbnails(row.thumbnails)) {
        // An explicit tint wins even on a locked thumbnail; a locked one without a tint is white,
        // and only a free untinted one takes the row's freeTint.
        const data::PanelColor tint = t.tinted   ? t.tint
                                      : t.locked ? data::Rgb(255, 255, 255)
                                                 : row.freeTint;
        const Color c = Resolve(tint, s.outfit_->colorsC);
        const float lock = t.locked ? kLocked : kFree;
        if (t.shared)
            s.lists_->LoadUniversalTextures(s.gesture_->clickedItem, s.lists_->textureThumb, panel,
                                            t.index, lock, c, decal, decalColour);
        else
            s.lists_->LoadTextures(s.gesture_->clickedItem, s.lists_->colorClothes, panel, t.index,
                                   lock, c, decal, decalColour);
    }
}

void MakeCubes(Panels& s, const data::PanelRow& row, const Ref<GameObject>& panel) {
    for (const data::PanelCube& cube : row.cubes) {
        // If replaced.index is 4, a cube with index 4 takes replaced.color while the others keep
        // the colour in their own entry.
        const data::PanelColor& colour =
            cube.index == row.replaced.index ? row.replaced.color : cube.color;
        s.lists_->LoadColors(s.lists_->rBr++, s.lists_->colorClothes, panel,
                             Resolve(colour, s.outfit_->colorsC), cube.index, 0, "unlocked");
    }
}

// Empties and refills one panel from its row, then marks the worn choice. The order matters:
// lastWasTexture is set before the delete, and the entries must exist before a colour can be
// matched against them.
void BuildPanel(Panels& s, const data::PanelRow& row) {
    const ItemKindRow& k = KindRow(row.kind);
    const Ref<GameObject>& wornRef = s.outfit_->*k.worn;
    // Checked before the panel is emptied, so a failure here leaves the existing entries in place.
    if (!wornRef)
        throw engine::MissingReference(std::string(row.builder) + ": nothing worn");
    GameObject& worn = *wornRef;
    const Ref<GameObject> panel = s.*k.panel;
    const PanelEnd end = ParseSpacerAndEnd(row.spacerAndEnd);

    // The reset settles the garment's colour only when it knows a texture was worn.
    if (row.preCheck && ColourMaterial(worn, row.kind).mainTexture())
        s.outfit_->lastWasTexture = true;
    s.lists_->DeleteChilds2(panel);
    if (row.topDiagnostics)
        engine::Debug::Log(" JESAM LI USAO OVDE: " + worn.name() + " (GameObject)");
    // Replaces the value set for the delete: while the entries are built, the flag tells whether
    // the garment wears a game texture.
    s.outfit_->lastWasTexture = WearsGameTexture(worn);
    if (!row.childCountLine.empty())
        engine::Debug::Log(std::string(row.childCountLine) +
                           std::to_string(panel->transform().childCount()));

    // Only an empty panel restarts the layout offset and the running number. If entries remain,
    // both go on from their last values and cube 0 is not added.
    if (panel->transform().childCount() == 0) {
        s.lists_->pomPos = kFirstPanelEntry;
        // Cube 0 is given number 1 explicitly, so counting resumes at 2; without it counting
        // starts at 1.
        s.lists_->rBr = row.cube0 ? 2 : 1;
        if (row.cube0)
            s.lists_->LoadColors(1, s.lists_->colorClothes, panel,
                                 Resolve(row.cube0Color, s.outfit_->colorsC), 0, 0,
                                 std::string(row.cube0Condition));
    }
    MakeThumbnails(s, row, panel);
    MakeCubes(s, row, panel);
    if (end.textureSpacer)
        s.lists_->LoadUniversalTextures("zzzzzz", s.lists_->lastChild, panel, "99",
                                        s.lists_->pomPos, Color::white(), "", Color::white());
    else
        s.lists_->LoadColors(s.lists_->rBr++, s.lists_->lastChild, panel, s.outfit_->colors.at(11),
                             11, 0, "unlocked");

    // A garment with a game texture never reaches MarkWornColour, and returnsOnTexture also skips
    // the selector, scale and activation steps below.
    if (WearsGameTexture(worn)) {
        // The texture pass finds the worn texture's thumbnail instead.
        s.outfit_->lastWasTexture = true;
        if (row.returnsOnTexture)
            return;
    } else if (row.colorMatch) {
        MarkWornColour(s, row, k, worn);
    }

    Transform& marker = *(s.*k.colorMarker);
    if (end.textureSelector)
        s.lists_->TextureSelectorAndThumbs(panel, s.*k.colorMarker, wornRef);
    // Applied after both marking passes, so 1.1 is the final scale whichever of them placed the
    // marker.
    if (end.secondScale)
        marker.setLocalScale(Vector3::one() * kMarkerScale);
    if (end.activate && !marker.gameObject().activeSelf())
        marker.gameObject().SetActive(true);
}

}  // namespace

// An unknown builder name is logged and changes no panel, whereas a known one with nothing worn
// throws from BuildPanel.
void Panels::BuildColorPanel(const std::string& builder) {
    const data::PanelRow* row = data::FindPanelRow(builder);
    if (!row) {
        engine::Debug::Log("BuildColorPanel: no builder \"" + builder + "\"");
        return;
    }
    BuildPanel(*this, *row);
}

}  // namespace game
