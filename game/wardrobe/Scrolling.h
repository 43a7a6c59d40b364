#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/TouchKeyboard.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "engine/runner/Inspectable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/catalog/ItemLists.h"
#include "game/data/CategoryLists.h"
#include "game/data/ItemKinds.h"
#include "game/economy/Photos.h"
#include "game/economy/Wallet.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/CamGirl.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

// The wardrobe controller on "Main Camera": the one owner of the wardrobe screen's state,
// held as one part a subsystem.
class Scrolling : public engine::BehaviourBase<Scrolling>,
                  public engine::Inspectable,
                  public Outfit,
                  public ItemLists,
                  public Panels,
                  public Wallet,
                  public Photos,
                  public Stages,
                  public Gesture {
  public:
    // The fields a snapshot shows.
    void Inspect(engine::FieldWriter& out) const override;

    // ---- creation, scene start and the main loop
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    // Clones one background entry into the background list.
    void LoadBackgrounds(const Ref<GameObject>& item, const std::string& cathegory,
                         const std::string& index, const engine::MaterialPtr& mat);
    // Name of the object whose collider the interface camera's ray through the screen point
    // hits first; empty when none.
    std::string RaycastFunction(const Vector3& vector);

    // ---- handlers the dispatch calls; each subsystem defines its own
    // catalog
    void ucitajHair();
    void ucitajKozu();
    void ucitajTop();
    void ucitajDress();
    void ucitajPants();
    void ucitajShoes();
    void ucitajAccessories();
    void promeniKozu();
    // picking
    void PickHairstyle();
    void PickGarment(ItemKind kind);
    void OpenAccessoryKind();
    void ApplyHairColor();
    void ApplyGarmentColor(ItemKind kind);
    void ApplyMakeup();
    void ApplyTexture(bool shared);
    // accessories, eyes and tights
    void NoAccessoriesSelected();
    void NaocareSelected(const std::string& name);
    void NarukvicaSelected(const std::string& name);
    void OgrlicaSelected(const std::string& name);
    void TasnaSelected(const std::string& name);
    // Wears the strip tile `name` of an accessory kind.
    void WearAccessory(ItemKind kind, const std::string& name);
    void OkoSelected();
    void CarapaSelected();
    // garment panels and accessory strips: run the builder of that name
    // ("majica12odabrana", "AccessoriesNaocareIzabrane")
    void BuildColorPanel(const std::string& builder);
    void OtkljucanaFrizuraSelected();
    void FillAccessoryStrip(const std::string& builder);
    // buying
    void LockedItemClicked();
    // list scrolling and camera
    void MoveScroll(GameObject& holder);
    void moveCameraUpdate();
    // Glides the doll-view camera to a slot's framing; started by name so a new request can
    // stop it.
    engine::Routine moveCamera(int slot);
    void ZoomToggle();
    // ---- stages and dialogs
    // One step back: the photo to the pose, the pose to dressing, dressing to the quit
    // dialog. The Back key passes 1, the Back button 0.
    void goBack(int choice);
    // Dressing to background and pose; a later stage only counts up.
    void NextStage();
    // The photo bar's store button swaps the pose controls for the saving ones.
    void PhotoControls();
    void ChooseBackground();
    // After a photo has been counted: every tenth photo asks for a rating until one was given.
    void OfferRating();
    // Probes the connection, then opens the url and remembers the rating.
    engine::Routine openingPage(std::string url);
    // The store page and the page that tells whether we are online; settings with defaults.
    static std::string StoreLink();
    static std::string RateProbeLink();
    // The device-camera background of the device-camera feature.
    bool KameraTexPlaying();
    void PlayKameraTex();
    void StopAndDestroyKameraTex();

    // Small operations that scene controls and animation events may call by name.
    std::string WrapKeyboardText(const std::string& text, engine::TextMesh& mesh, float bound);
    static int returnChildIndex(const std::vector<Color>& palette, const Color& wanted);
    static int returnIndex(const Transform& parent, const Transform& child);
    void Poruka();
    void PokreniZvezdice();
    void ReturnToExit();
    void checkCounter();
    void StopAllButtonRotateAnimations();
    void ZoomOutAnimations();
    engine::Routine moveBottomMenu(int index);
    engine::Routine DelayParticles();

  private:
    void BackToPose();
    void BackToDressing();
    // Plays the doll's clip, its bag variant while a bag is worn.
    void PlayDollClip(const char* clip);
    // Moves the interface camera, the bottom bar and its buttons into or out of the pose stage.
    void ShiftPoseWorld(float direction);

  public:
    // ---- end of stages and dialogs
    // coins, rewards and photos
    void BuyLockedItem();
    void ToggleCoinShop();
    void CollectDailyReward();
    void StartConnectivityCheck();
    // native services
    void InAppRequest(const std::string& product);
    void OpenLikePage();

    // ---- adverts, camera and photos
    // Asks the native side to run an advert action ("Back", "Gift", "Save", "Reward").
    static void ShowAdCMS(const std::string& akcija);
    void PlayVideoV4VC();
    // The native side offers a house advert: "#!tuvokasmer!#"-separated fields, the store
    // link first and the picture address fourth.
    void ShowAd(std::string description);
    engine::Routine ShowAds(std::string link);
    engine::Routine showZantoAdPanel();
    engine::Routine GoAwayZantoAd();
    // A released "_Camera" or "_CameraReverse" entry: the live camera behind the doll.
    void ChooseCameraBackground();
    engine::Routine StartCamera();
    engine::Routine SwitchCamera();
    void OnApplicationPause(bool paused) override;
    // The shutter: counts the photo, freezes the screen into the photo stage and, every tenth
    // photo, asks for a rating.
    void TakePhoto();
    void ITookaPicture();
    // Saves the photo once, under the next free number, and hands it to the gallery.
    engine::Routine ScreenshotEncode();
    void SaveToGallery();
    // The screen above the bottom menu's top edge, as the last frame drew it.
    engine::Texture CaptureAboveMenu();
    // Captures into the cache folder (unless already saved) and opens the post dialog.
    engine::Routine ShareToFacebook();
    void showPostDialog();
    void OpenPostKeyboard();
    void WritePostDescription();
    void PollPostKeyboard();
    void PostaviText();
    void PostButtonPressed();
    void EditPostPressed();
    void Liked();
    // The coin shop without its like offer.
    void RetireLikeOffer();
    void FacebookPosted(std::string error);
    void FacebookShareAfterLogin() {}
    // ---- end of adverts, camera and photos

    // The list holder a drag scrolls for a scroll index; null for an index without one.
    Ref<GameObject> ScrollHolder(int index) const;
    // The scroll index a name picks while dragging, or -1 when no rule matches.
    static int ScrollIndexFor(const std::string& name);

  protected:
    // Every method the engine may call on the controller by name.
    void DeclareMethods(engine::MethodTable& t) override;

  private:
    void ApplyScreenLayout();
    void PlaceSelectorsAtStart();
    void RebuildBackgrounds();
    void DimMissingCameras();
    void ShowMoney();
    void ReleaseHandling(const Vector3& mouse);
    void Press(const Vector3& mouse);
    void DragStep(const Vector3& mouse);
    void ReleaseDispatch(const std::string& name, const Vector3& mouse);
    // The click and the in-app request of a button released where it was pressed.
    void ClickThenRequest(bool same, const std::string& product);
    // Closes the no-internet notice; then the click, when the finger was pressed there too.
    bool CloseNoticeThenClick(bool same);
    void TapDispatch(const std::string& name);
    void SwitchStageColliders(bool on);

    // ---- catalog: item lists, exclusivity, skins, colour cubes, thumbnails, accessory tiles
  public:
    // Appends one entry to the item list at `pomPos` and keeps it in `newItem`.
    void LoadItems(const Ref<GameObject>& item, const std::string& cathegory,
                   const std::string& index, const engine::MaterialPtr& mat,
                   const std::string& condition, const std::string& regularIndex);
    // Parks the twelve list and strip markers.
    void resetSelectors();
    // The worn outfit as one text, for the log when a photo is taken.
    std::string ListAllItems();
    // Shows `selected` and hides the siblings its kind code excludes.
    void DeselectOthers(const Ref<GameObject>& selected, int cathegory);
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
    // Appends one tile to the accessory strip at `pomPos` and keeps it in `newItem`.
    void LoadItemsAcc(const Ref<GameObject>& item, const std::string& cathegory,
                      const std::string& index, const engine::MaterialPtr& mat,
                      const std::string& number, const std::string& texture,
                      const std::string& decal, const std::string& decColor, float alpha,
                      const Color& realColor, const Color& realDecColor,
                      const std::string& condition);
    // Gives a filled panel's thumbnails their previews and puts `sel` on the thumbnail of what
    // `catItem` wears.
    void TextureSelectorAndThumbs(const Ref<GameObject>& obj, const Ref<Transform>& sel,
                                  const Ref<GameObject>& catItem);
    // One frame later: the one-material previews of the panel's thumbnails.
    engine::Routine LoadThumbs(Ref<GameObject> obj);
    engine::Routine LoadThumbs2(std::string index, Ref<GameObject> newItem);
    // 0.65 times hair palette entry 0: the rim garments get after a colour or a texture.
    Color RimColor() const;
    // No parent, at `selectorNeutralPosition`.
    void ParkMarker(Transform& marker);
    // Child of a list entry or tile at local (0, 0, -1), scale 1.5.
    void PlaceOnListEntry(Transform& marker, GameObject& entry);
    // The buy dialog under the bottom menu at local (0, -30, 0), out of sight.
    void StowBuyDialog();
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

    // ---- picking: wearing garments, the panel toggle, applying colours, textures, make-up
  public:
    // How an open colour panel closes when its item is tapped again with the list at rest.
    struct PanelToggleRule {
        Ref<GameObject> panel;
        // Emptied with DeleteChilds2 before it is hidden (the hair panel keeps its cubes).
        bool empty = true;
        // Camera slot in the normal view; slot 7 when zoomed out.
        int closedSlot = 0;
    };
    // Closes the panel on a second tap at rest, re-arms it otherwise.
    void PanelToggle(const PanelToggleRule& rule);
    // Stows the buy dialog, lets it take taps again and plays the click.
    void ParkBuyDialog();
    // At the entry's x and y and the parking z, then parented to the entry where it stands.
    void PlaceSelector(Transform& marker, GameObject& entry);
    // Gives the doll collider a size centred on the doll; `remember` keeps it for the normal
    // view.
    void SetDollCollider(const Vector3& size, bool remember);

  private:
    void WearTop(GameObject& top);
    void WearDress(GameObject& dress);
    void WearPants(GameObject& pants);
    void WearShoes(GameObject& right);
    void ColorTop(const Color& c);
    void ColorDress(const Color& c);
    void ColorPants(const Color& c);
    void ColorShoes(const Color& c);
    // The worn right shoe's left twin.
    GameObject& ShoeTwin();
    // ---- end picking
    // ---- coins, shop and daily reward
  public:
    // Parks the buy dialog once its closing clip has ended and wears a bought accessory.
    engine::Routine FinishBuy(std::string cathegory);
    // Put a bought shared ("TeksturaA") or garment ("Tekstura") texture on the worn garment of
    // kind `texcat` and set `TextureKey`.
    void BuyItemZaTeksture();
    void BuyItemZaUnikatneTeksture();
    // Slides the coin shop: the "ScrollDown" clip from normalized `time` at `speed`.
    engine::Routine scrollBuyMoney(float time, float speed);
    // Credits a reported purchase or amount 0.75 s later.
    engine::Routine smallDelayMoneyAnim(std::string obj);
    // Counts the coin label up to the balance.
    engine::Routine animatePrilivNovca();
    // Engine messages the native side sends to "Main Camera".
    void AnimInApp(const std::string& obj);
    void GiveReward(const std::string& amount);
    void CoinsPrices(const std::string& prices);
    // The first-frame connectivity probe, then the content server's day and the daily reward.
    engine::Routine checkInternet();
    engine::Routine checkDailyRewards();
    // A reminder for the next day; nothing yet.
    void PosaljiNotifikacijuZaSutra();
    // Pack prices the bridge has from the native side ("small" to "mega"); null until then.
    std::optional<std::array<std::string, 4>> BridgePrices() const;

  private:
    // Stores the balance and saves the store.
    void SaveMoney();
    // The stored balance at start; a value that is not a number of coins is logged and kept.
    void LoadStoredMoney();
    // Coins reported in an earlier visit, or before the wardrobe was loaded.
    void PayKeptCredits();
    // Adds reported coins to the balance and takes them out of the kept credits, in one commit.
    void AddCredit(long long coins);
    void WearBoughtGarment(GameObject& entry, ItemKind kind);
    void WearBoughtTights(GameObject& entry, ItemKind);
    void WearBoughtHairColor(GameObject& entry, ItemKind);
    void BuySharedTexture(GameObject& entry, ItemKind);
    void BuyGarmentTexture(GameObject& entry, ItemKind);
    // The worn-garment slot of kind `texcat`; null for another kind.
    Ref<GameObject>* TexcatGarment();
    // The flag a texture purchase sets, from the thumbnail the dialog stands on.
    std::string BoughtTextureKey(bool shared);
    void ApplyBoughtTexture(const Ref<GameObject>& garment, const engine::TexturePtr& picture,
                            const std::string& thumbnail);
    // Coins of a daily card (streak day 1 to 5).
    int DailyCardCoins(int day);
    void ShowDailyCards(int from, int to, bool shown);
    void ShowDailyPanel();
    void ResetDailyStreak();
    // Writes the record naming today, with today's coins kept until they are paid.
    void RecordDailyReward(long long today);
    void ShowNoInternetNotice();
};

}  // namespace game
