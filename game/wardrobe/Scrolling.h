#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/TextMesh.h"
#include "engine/math/Color.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/TouchKeyboard.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"
#include "engine/runner/Inspectable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/data/CategoryLists.h"
#include "game/wardrobe/CamGirl.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The wardrobe controller on "Main Camera": one object holding all the wardrobe screen's
// state. Each subsystem folder defines the operations it owns as members.
class Scrolling : public engine::BehaviourBase<Scrolling>, public engine::Inspectable {
  public:
    // The fields a snapshot shows.
    void Inspect(engine::FieldWriter& out) const override;

    // ---- scene references set by the scene
    Ref<engine::Camera> thisCamera;
    Ref<CamGirl> camGirl;
    Ref<engine::Camera> girlCamera;
    Ref<engine::Camera> bgCamera;
    Ref<GameObject> doll;
    Ref<GameObject> hairScrollerHolder, topScrollerHolder, pantsScrollerHolder, shoesScrollerHolder,
        dressScrollerHolder, accScrollerHolder, bgScrollerHolder;
    Ref<GameObject> colorHolder, colorHolderTop, colorHolderDress, colorHolderPants,
        colorHolderShoes, colorHolderAcc;
    Ref<GameObject> makeupHolder;
    Ref<GameObject> bottomHolder;
    Ref<Transform> bottomMenu, sideMenu, background;
    Ref<Transform> button_Back_1, button_MoreGames_2, button_Store_3, button_Next_4;
    Ref<Transform> inventoryBound, colorPickerBound;
    Ref<Transform> button_HairAndMakeup, button_Skin, button_Top, button_Dress, button_Pants,
        button_Shoes, button_Accessories;
    Ref<GameObject> colorCube, colorClothes, textureThumb, lastChild;
    Ref<GameObject> kategorije;
    Ref<GameObject> postHolder;  // the post-dialog template
    Ref<Transform> selector;
    Ref<Transform> selectorHair, selectorTop, selectorDress, selectorPants, selectorShoes,
        selectorOko, selectorCarapa, selectorAcc;
    Ref<Transform> selectorNaocare, selectorNarukvica, selectorOgrlica, selectorTasna;
    Ref<Transform> selectorColorHair, selectorColorTop, selectorColorDress, selectorColorPants,
        selectorColorShoes;
    Ref<Transform> selectorSminka, selectorBg;
    Ref<Transform> moneyPlaceHolder;
    Ref<GameObject> okoD, okoL;
    Ref<Transform> iconHolder;
    Ref<engine::AudioSource> click, shutter;
    bool noRotate = false;

    // ---- looked up when created
    Ref<GameObject> lockedItem, zzBuyItem;
    Ref<engine::TextMesh> money_text;
    Ref<GameObject> buyCoinsScreen, dailyRewards, dailyRewardsScreen, loseMoney, coinGainEffect,
        zantoAd;
    // ---- looked up at scene start
    Ref<GameObject> watermark, rateHolder, quitScreen, noInternetConnection;
    // Every thumbnail preview, decoded at scene build so that no panel waits for the disk;
    // held here so that unloading unused assets keeps them.
    std::vector<engine::TexturePtr> previewPictures;

    // ---- worn outfit
    Ref<GameObject> curHair, curTop, curDress, curPants, curShoes;
    Ref<GameObject> curNaocare, curNarukvica, curOgrlica, curTasna;
    engine::TexturePtr tempOko, tempSminka, tempCarapa;
    std::vector<engine::MaterialPtr> tempMats;

    // ---- current colours
    Color curColor;
    Color curColorTop, curColorDress, curColorPants, curColorShoes;
    bool lastWasTexture = false;

    // ---- palettes
    std::vector<Color> colors;   // hair, 12 entries
    std::vector<Color> colorsC;  // garments, 27 entries

    // ---- gesture and request state
    std::string clickedItem, releasedItem, colliderName;
    Vector3 clickedPos;
    float elapsedTime = 0;
    bool clicked = false, moved = false;
    float startY = 0, endY = 0, force = 0;
    int sideMenuButtonIndex = 0;
    Ref<GameObject> selectedItem;
    std::string selectedItemName, previousItemName, previousClicked, category, texcat;

    // ---- camera and doll collider
    std::vector<Vector3> camPositions;
    int camMove = -1;
    int lastPosition = 0;
    Vector3 curCamPos;
    float startFOV = 0;
    bool zoomedOutOnClick = false;
    Ref<engine::BoxCollider> dollCollider;
    Vector3 lastColliderSize, lastColliderCenter, lastColliderSize2, lastColliderCenter2;

    // ---- list and panel building
    float pomPos = 0;
    int rBr = 0;
    Ref<GameObject> newItem;
    Vector3 selectorNeutralPosition;
    Ref<Transform> curSelectorShoes;

    // ---- coins and shop
    float money = 500;
    bool skloniRemoveads = false;
    std::string TextureKey, iTunesLink;
    bool alreadyShowedDaily = false;
    int dayInRow = 1;
    int svotaZaDodavanje = 0;
    bool pokupioVrednostiZaCene = false;
    bool proverioDaNemaNet = false, proverioDaNeRadiServer = false;

    // ---- screen stage and photos
    int skinIsSelected = 0;
    int countScreenshot = 0;
    bool sacuvanaSlika = false;
    int N0Clicks = 0;
    std::shared_ptr<engine::DeviceCamera> KameraTex;  // the live camera picture
    std::vector<engine::DeviceCameras::Device> devices;
    int red_brojKamere = 0;
    std::string deviceName;
    bool aktivnaKameraPriSpustanju = false;
    std::shared_ptr<engine::TouchKeyboardSession> keyBoard;
    std::string keyboardText;
    bool openKeyboard = false;
    Ref<GameObject> postText;

    // ---- first-time flags
    bool firstHair = true, firstOko = true, firstCarapa = true;
    bool firstTop = true, firstDress = true, firstPants = true, firstShoes = true;
    bool firstNaocare = true, firstNarukvica = true, firstOgrlica = true, firstTasna = true;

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
    void PickGarment(int kind);
    void OpenAccessoryKind();
    void ApplyHairColor();
    void ApplyGarmentColor(int kind);
    void ApplyMakeup();
    void ApplyTexture(bool shared);
    // accessories, eyes and tights
    void NoAccessoriesSelected();
    void NaocareSelected(const std::string& name);
    void NarukvicaSelected(const std::string& name);
    void OgrlicaSelected(const std::string& name);
    void TasnaSelected(const std::string& name);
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
    // Name of the last played camera animation; empty for none. Nothing sets it yet, so the
    // zoom-out changes nothing.
    std::string lastPlayedAnimation;
    std::vector<Vector3> bottomMenuPos = std::vector<Vector3>(2);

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
    void TapDispatch(const std::string& name);
    void SwitchStageColliders(bool on);

    // ---- panels: garment colour panels and the hair-colour panel
  public:
    // The marker each garment panel last put on a cube of the worn colour (shoes: above).
    Ref<Transform> curSelectorTop, curSelectorDress, curSelectorPants;
    // ---- end panels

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
    // Coins of the credit routines still waiting to show; their kept credits are theirs to pay.
    std::vector<long long> creditsOnTheWay;
    void WearBoughtGarment(GameObject& entry, int code);
    void WearBoughtTights(GameObject& entry, int code);
    void WearBoughtHairColor(GameObject& entry, int code);
    void BuyTexture(GameObject& entry, int shared);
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
