// Texture thumbnails: shared textures ("TeksturaA") and textures of one garment ("Tekstura").
#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/ItemProperties.h"
#include "game/catalog/SceneLookup.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Outfit.h"

namespace game {

namespace {

// The panel builders pass 11 for a texture that starts locked.
constexpr float kStartsLocked = 11;

}  // namespace

void ItemLists::LoadUniversalTextures(const std::string& name, const Ref<GameObject>& item,
                                      const Ref<GameObject>& itemParent, const std::string& index,
                                      float y, const Color& colr, const std::string& decalTex,
                                      const Color& decalColr) {
    LoadThumbnail(true, name, item, itemParent, index, y, colr, decalTex, decalColr);
}

void ItemLists::LoadTextures(const std::string& name, const Ref<GameObject>& item,
                             const Ref<GameObject>& itemParent, const std::string& index, float y,
                             const Color& colr, const std::string& decalTex,
                             const Color& decalColr) {
    LoadThumbnail(false, name, item, itemParent, index, y, colr, decalTex, decalColr);
}

// Both public loaders end here; `shared` picks the name prefix, whether the preview is cleared,
// and where the lock badge sits.
void ItemLists::LoadThumbnail(bool shared, const std::string& name, const Ref<GameObject>& item,
                              const Ref<GameObject>& itemParent, const std::string& index, float y,
                              const Color& colr, const std::string& decalTex,
                              const Color& decalColr) {
    // With the colour picker's bound inactive nothing is cloned and no garment is touched.
    if (!panels_->colorPickerBound->gameObject().activeSelf())
        return;
    if (!shared && outfit_->lastWasTexture) {
        // A white two-material garment coming off a texture gets its rim back.
        Ref<GameObject> garment = ChildNamed(*outfit_->doll, name);
        // The doll may not wear this garment, so r can be null. The size test must come before
        // materials()[1], which exists only with two materials.
        auto r = garment ? garment->GetComponent<engine::Renderer>() : nullptr;
        if (r && r->sharedMaterials.size() == 2)
            if (engine::MaterialPtr m = r->materials()[1];
                m && m->color() == Color::white() && m->HasProperty("_RimColor"))
                m->SetColor("_RimColor", RimColor());
    }
    const std::string_view prefix = shared ? kSharedTexture : kGarmentTexture;
    GameObject& thumb = ClonePanelEntry(item, itemParent, true);
    engine::Material& m = OwnMaterial(thumb);
    // A garment texture's preview arrives with the texture selector.
    if (!shared)
        m.setMainTexture(nullptr);
    // The name is more than a label: LoadThumbs derives the preview path from it, and
    // TextureSelectorAndThumbs looks the thumbnail up by it to place the marker. A change to its
    // format has to be matched in both lookups.
    thumb.setName(ThumbnailName(prefix, index, name, colr, decalTex, decalColr));
    m.setColor(colr);
    if (!decalTex.empty()) {
        m.SetTexture("_DecalTex", engine::Resources::Load<engine::Texture>(decalTex));
        m.SetColor("_DecalColor", decalColr);
    }

    ItemProperties& props = EntryProperties(thumb);
    // White never reaches texColor, which then keeps the value it already had.
    if (colr != Color::white())
        props.texColor = colr;
    const engine::KeyValueStore& store = engine::PlayerPrefs::store();
    // The key is built from prefix, index and colour but not from the garment's name, so garments
    // with the same three share one flag.
    const std::string flag = TextureFlagKey(prefix, index, colr);
    // A stored flag outranks y. With y = 11 and a stored 1 the entry is "unlocked"; with y = 11
    // and no flag it is "locked"; a stored value other than 1 gives an empty condition.
    if (store.HasKey(flag))
        props.condition = store.GetInt(flag) == 1 ? "unlocked" : "";
    else
        props.condition = y == kStartsLocked ? "locked" : "unlocked";
    if (IsLocked(props.condition)) {
        if (shared)
            AddLockBadge(thumb, 0.4f, {-0.2f, -0.2f, 1}, false);
        else
            AddLockBadge(thumb, 0.4f, {-0.2f, 0.2f, -1}, true);
    }
}

}  // namespace game
