#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/resources/Material.h"
#include "engine/runner/Inspectable.h"
#include "engine/scene/Behaviour.h"
#include "game/EngineNames.h"
#include "game/catalog/ItemLists.h"
#include "game/economy/Adverts.h"
#include "game/economy/Photos.h"
#include "game/economy/Wallet.h"
#include "game/panels/Panels.h"
#include "game/wardrobe/Gesture.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

// The wardrobe controller on "Main Camera": the one owner of the wardrobe screen's state, held
// as one part a subsystem. It runs the engine's callbacks, reads the finger and hands each tap
// and release to the part it is for; the rest is the parts' own work.
class Scrolling : public engine::BehaviourBase<Scrolling>, public engine::Inspectable {
  public:
    Outfit outfit;
    ItemLists lists;
    Panels panels;
    Wallet wallet;
    Adverts adverts;
    Photos photos;
    Stages stages;
    Gesture gesture;

    Scrolling() { LinkParts(); }
    // A copy's parts work with each other, not with the original's.
    Scrolling(const Scrolling& other);
    Scrolling& operator=(const Scrolling&) = delete;

    // The fields a snapshot shows, under their own names.
    void Inspect(engine::FieldWriter& out) const override;

    // ---- creation, scene start and the main loop
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override {
        if (paused)
            wallet.WriteUnsavedCoins();
        photos.OnApplicationPause(paused);
    }
    // The game ends: coins the store refused get one more try.
    void OnDestroy() override { wallet.WriteUnsavedCoins(); }
    // Clones one background entry into the background list.
    void LoadBackgrounds(const Ref<GameObject>& item, const std::string& cathegory,
                         const std::string& index, const engine::MaterialPtr& mat);
    // Name of the object whose collider the interface camera's ray through the screen point
    // hits first; empty when none.
    std::string RaycastFunction(const Vector3& vector);
    // Moves a dragged list by the finger's force; past either end it springs back.
    void MoveScroll(GameObject& holder);
    // The list holder a drag scrolls for a scroll index; null for an index without one.
    Ref<GameObject> ScrollHolder(int index) const;
    // The scroll index a name picks while dragging, or -1 when no rule matches.
    static int ScrollIndexFor(const std::string& name);

    static int returnChildIndex(const std::vector<Color>& palette, const Color& wanted);
    static int returnIndex(const Transform& parent, const Transform& child);

    // ---- what engine messages, scene controls, animation events and routines started by name
    // reach: the parts' operations under the names they are called by
    engine::Routine moveCamera(int slot) { return stages.moveCamera(slot); }
    engine::Routine openingPage(std::string url) { return stages.openingPage(std::move(url)); }
    void PokreniZvezdice() { stages.PokreniZvezdice(); }
    void ReturnToExit() { stages.ReturnToExit(); }
    void checkCounter() { stages.checkCounter(); }
    void StopAllButtonRotateAnimations() { stages.StopAllButtonRotateAnimations(); }
    void ZoomOutAnimations() { stages.ZoomOutAnimations(); }
    engine::Routine moveBottomMenu(int index) { return stages.moveBottomMenu(index); }
    engine::Routine DelayParticles() { return stages.DelayParticles(); }
    void Poruka() { photos.Poruka(); }
    void AnimInApp(const std::string& obj) { wallet.AnimInApp(obj); }
    void CoinsPrices(const std::string& prices) { wallet.CoinsPrices(prices); }
    void GiveReward(const std::string& amount) { wallet.GiveReward(amount); }
    void Liked() { wallet.Liked(); }
    void FacebookPosted(std::string error) { wallet.FacebookPosted(std::move(error)); }
    void FacebookShareAfterLogin() {}
    void ShowAd(std::string description) { adverts.ShowAd(std::move(description)); }
    engine::Routine ShowAds(std::string link) { return adverts.ShowAds(std::move(link)); }
    engine::Routine showZantoAdPanel() { return adverts.showZantoAdPanel(); }
    engine::Routine GoAwayZantoAd() { return adverts.GoAwayZantoAd(); }
    engine::Routine StartCamera() { return photos.StartCamera(); }
    engine::Routine SwitchCamera() { return photos.SwitchCamera(); }
    engine::Routine ScreenshotEncode() { return photos.ScreenshotEncode(); }
    engine::Routine ShareToFacebook() { return photos.ShareToFacebook(); }
    void PostaviText() { photos.PostaviText(); }

  protected:
    // Every method the engine may call on the controller by name.
    void DeclareMethods(engine::MethodTable& t) override;

  private:
    void LinkParts();
    void ApplyScreenLayout();
    void PlaceSelectorsAtStart();
    void RebuildBackgrounds();
    void DimMissingCameras();
    void ReleaseHandling(const Vector3& mouse);
    void Press(const Vector3& mouse);
    void DragStep(const Vector3& mouse);
    // The mouse wheel over a list pushes it as a flick would.
    void WheelStep(const Vector3& mouse);
    void ReleaseDispatch(const std::string& name, const Vector3& mouse);
    // The click and the in-app request of a button released where it was pressed.
    void ClickThenRequest(bool same, const std::string& product);
    // Closes the no-internet notice; then the click, when the finger was pressed there too.
    bool CloseNoticeThenClick(bool same);
    void TapDispatch(const std::string& name);
};

}  // namespace game
