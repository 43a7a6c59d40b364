#pragma once

#include <string>
#include <vector>

#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"
#include "game/data/CategoryLists.h"

namespace game {

class Outfit;
class Panels;
class Wallet;
class Photos;
class Stages;
class Gesture;

// The item lists, their entries' templates and what building and scrolling them keeps.
class ItemLists {
  public:
    Ref<GameObject> hairScrollerHolder, topScrollerHolder, pantsScrollerHolder, shoesScrollerHolder,
        dressScrollerHolder, accScrollerHolder, bgScrollerHolder;
    // Templates the entries are cloned from.
    Ref<GameObject> colorCube, colorClothes, textureThumb, lastChild;
    Ref<GameObject> kategorije;
    // The lock badge, looked up when created.
    Ref<GameObject> lockedItem;
    // Every thumbnail preview, decoded at scene build so that no panel waits for the disk;
    // held here so that unloading unused assets keeps them.
    std::vector<engine::TexturePtr> previewPictures;

    // Where the next entry goes, the running entry number and the last entry made.
    float pomPos = 0;
    int rBr = 0;
    Ref<GameObject> newItem;
    // The entry tapped, the name of the list item it stands for, and the panel word of a
    // locked thumbnail's panel ("Top" of "ColorTop_Holder").
    Ref<GameObject> selectedItem;
    std::string category, texcat;

    // ---- the category buttons: each fills the item list with its catalog list, or closes it
    void ucitajHair();
    void ucitajKozu();
    void ucitajTop();
    void ucitajDress();
    void ucitajPants();
    void ucitajShoes();
    void ucitajAccessories();
    // A skin entry: the doll's body and head take that skin.
    void promeniKozu();

    // ---- list entries, exclusivity and the worn outfit
    // Appends one entry to the item list at `pomPos` and keeps it in `newItem`.
    void LoadItems(const Ref<GameObject>& item, const std::string& cathegory,
                   const std::string& index, const engine::MaterialPtr& mat,
                   const std::string& condition, const std::string& regularIndex);
    // The worn outfit as one text, for the log when a photo is taken.
    std::string ListAllItems();
    // Shows `selected` and hides the siblings its kind code excludes.
    void DeselectOthers(const Ref<GameObject>& selected, int cathegory);

    // ---- colour-panel entries: cubes and texture thumbnails
    // Colour panel entries; each does nothing while the colour-panel frame is hidden.
    void LoadColors(int Br, const Ref<GameObject>& item, const Ref<GameObject>& itemParent,
                    const Color& colr, int index, float y, const std::string& condition);
    void LoadColorsZaFrizure(int Br, const Ref<GameObject>& item, const Ref<GameObject>& itemParent,
                             const Color& colr, const std::string& index, float specular,
                             const Color& specularColor, const std::string& decal,
                             const Color& decalcolor, const std::string& condition);
    void LoadUniversalTextures(const std::string& name, const Ref<GameObject>& item,
                               const Ref<GameObject>& itemParent, const std::string& index, float y,
                               const Color& colr, const std::string& decalTex,
                               const Color& decalColr);
    void LoadTextures(const std::string& name, const Ref<GameObject>& item,
                      const Ref<GameObject>& itemParent, const std::string& index, float y,
                      const Color& colr, const std::string& decalTex, const Color& decalColr);
    // Reads the inside of a colour text; throws engine::ParseError when it is not one, which
    // ends the caller's step.
    Color ParseColor(const std::string& col);
    Color prilagodiBoje(float r, float g, float b, float a);
    // Empties a garment colour panel and settles the worn garment's colours after a texture.
    void DeleteChilds2(const Ref<GameObject>& obj);
    void DeleteChilds(const Ref<GameObject>& obj);

    // ---- accessory tiles
    // Appends one tile to the accessory strip at `pomPos` and keeps it in `newItem`.
    void LoadItemsAcc(const Ref<GameObject>& item, const std::string& cathegory,
                      const std::string& index, const engine::MaterialPtr& mat,
                      const std::string& number, const std::string& texture,
                      const std::string& decal, const std::string& decColor, float alpha,
                      const Color& realColor, const Color& realDecColor,
                      const std::string& condition);

    // ---- thumbnail previews, the rim colour, emptying
    // Gives a filled panel's thumbnails their previews and puts `sel` on the thumbnail of what
    // `catItem` wears.
    void TextureSelectorAndThumbs(const Ref<GameObject>& obj, const Ref<Transform>& sel,
                                  const Ref<GameObject>& catItem);
    // One frame later: the one-material previews of the panel's thumbnails.
    engine::Routine LoadThumbs(Ref<GameObject> obj);
    engine::Routine LoadThumbs2(std::string index, Ref<GameObject> newItem);
    // 0.65 times hair palette entry 0: the rim garments get after a colour or a texture.
    Color RimColor() const;
    // Destroys every entry of a list, strip or panel and detaches them at once, so new entries
    // count from child 0; a buy dialog open on one of them is stowed first and outlives them.
    void DestroyEntries(Transform& holder);

  private:
    void LoadCategory(data::CatalogList list);
    void PlaceListMarkers(data::CatalogList list);
    void PlaceSkinMarker();
    GameObject& CloneIntoList(const Ref<GameObject>& item, Transform& list, const std::string& name,
                              const engine::MaterialPtr& mat);
    GameObject& ClonePanelEntry(const Ref<GameObject>& item, const Ref<GameObject>& itemParent,
                                bool thumbnail);
    void AddLockBadge(GameObject& entry, float scale, const Vector3& local, bool turned);
    void LoadThumbnail(bool shared, const std::string& name, const Ref<GameObject>& item,
                       const Ref<GameObject>& itemParent, const std::string& index, float y,
                       const Color& colr, const std::string& decalTex, const Color& decalColr);
    void SettleAfterTexture(GameObject& garment, GameObject* twin, Color& remembered,
                            bool twoMaterialRule);

  public:
    // ---- links to the parts it works with and to the behaviour that runs its routines, set by
    // the controller that holds them all
    Outfit* outfit_ = nullptr;
    Panels* panels_ = nullptr;
    Wallet* wallet_ = nullptr;
    Photos* photos_ = nullptr;
    Stages* stages_ = nullptr;
    Gesture* gesture_ = nullptr;
    engine::Behaviour* host_ = nullptr;
};

}  // namespace game
