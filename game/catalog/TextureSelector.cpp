// Previews of a filled panel's thumbnails and the marker on the worn texture's thumbnail.
#include "engine/core/Engine.h"
#include "game/catalog/EntryNames.h"
#include "game/catalog/ItemLists.h"
#include "game/catalog/SceneLookup.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"

namespace game {

namespace {

// One-material garments show the preview on the thumbnail's first material, two-material
// garments on its second; a thumbnail without that material (the spacer) gets none.
void ShowPreview(GameObject& thumb, bool twoMaterials) {
    std::optional<std::string> path = PreviewPath(thumb.name(), twoMaterials);
    auto r = thumb.GetComponent<engine::Renderer>();
    const size_t slot = twoMaterials ? 1 : 0;
    if (!path || !r || r->sharedMaterials.size() <= slot)
        return;
    engine::MaterialPtr m = twoMaterials ? r->materials()[1] : r->material();
    if (m)
        m->setMainTexture(engine::Resources::Load<engine::Texture>(*path));
}

}  // namespace

void ItemLists::TextureSelectorAndThumbs(const Ref<GameObject>& obj, const Ref<Transform>& sel,
                                         const Ref<GameObject>& catItem) {
    GameObject& panel = *obj;
    auto r = catItem->GetComponent<engine::Renderer>();
    const size_t count = r->sharedMaterials.size();
    if (count == 1) {
        host_->StartCoroutine(LoadThumbs(obj), "LoadThumbs");
    } else if (count > 1) {
        const std::vector<Transform*> thumbs = panel.transform().children();
        for (Transform* t : thumbs)
            ShowPreview(t->gameObject(), true);
    }
    engine::MaterialPtr m = count == 1 ? r->material() : count > 1 ? r->materials()[1] : nullptr;
    if (!m || !m->mainTexture())
        return;
    std::optional<std::string> lookup = MarkerLookupName(*m, gesture_->clickedItem, count == 1);
    if (!lookup)
        return;
    Ref<GameObject> entry = ChildNamed(panel, *lookup);
    // A texture the panel does not offer leaves the marker without a parent.
    sel->SetParent(entry ? &entry->transform() : nullptr);
    if (entry) {
        const Vector3 at = entry->transform().position();
        sel->setPosition({at.x, at.y, panels_->selectorNeutralPosition.z});
    }
}

engine::Routine ItemLists::LoadThumbs(Ref<GameObject> obj) {
    co_await engine::NextFrame{};
    // A panel emptied in the meantime has no thumbnails left.
    if (!obj)
        co_return;
    const std::vector<Transform*> thumbs = obj->transform().children();
    for (Transform* t : thumbs)
        ShowPreview(t->gameObject(), false);
}

engine::Routine ItemLists::LoadThumbs2(std::string index, Ref<GameObject> newItem) {
    co_await engine::NextFrame{};
    OwnMaterial(*newItem).setMainTexture(
        engine::Resources::Load<engine::Texture>("GenTextures/TeksturaA" + index));
}

}  // namespace game
