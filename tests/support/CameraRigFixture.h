#pragma once

#include <string>

#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/TextMesh.h"
#include "game/wardrobe/CamGirl.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Scrolling.h"
#include "game/wardrobe/WardrobeTables.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// The wardrobe's camera rig, built by hand: the corner of the wardrobe screen that list
// scrolling, the camera moves and the doll-view camera work on: the input gate; "Main Camera" with
// the orthographic interface camera and the controller; the doll-view camera carrying CamGirl at
// the whole-body framing, looking along +z at the doll on "Doll_Holder"; the accessory strip holder
// and the colour-panel frame, both closed. The controller's start-up needs the whole scene, so the
// controller is switched off until a test calls RunMainLoop.
class CameraRigFixture : public EngineFixture {
  protected:
    static constexpr float kDollZ = 40;

    void SetUp() override {
        EngineFixture::SetUp();
        Make("InputGate").AddComponent<game::Input>();
        // Looked up by the controller when it is created.
        Make("CoinsText").AddComponent<engine::TextMesh>();
        Make("Screen", &Make("DailyRewardsHolder").transform());
        Make("CoinGainEffectsHolderNew");
        Make("ZantoAd");

        engine::GameObject& main = Make("Main Camera");
        main.tag = "MainCamera";
        main.transform().setPosition({0, 0, -10});
        ui = &main.AddComponent<engine::Camera>();
        ui->orthographic = true;
        ui->orthographicSize = 10;
        scrolling = &main.AddComponent<game::Scrolling>();
        scrolling->setEnabled(false);

        const std::vector<engine::Vector3> slots = game::CameraPositions();
        engine::GameObject& holder = Make("Doll_Holder");
        holder.transform().setPosition({0, slots[6].y, kDollZ});
        auto& box = holder.AddComponent<engine::BoxCollider>();
        box.size = {6, 19, 6};
        doll = &Make("Doll", &holder.transform());

        engine::GameObject& view = Make("GirlCamera");
        view.transform().setPosition(slots[6]);
        girlCamera = &view.AddComponent<engine::Camera>();
        camGirl = &view.AddComponent<game::CamGirl>();
        camGirl->thisCamera = engine::RefTo(*girlCamera);
        camGirl->doll = engine::RefTo(*doll);

        engine::GameObject& strip = Make("AccHolder");
        strip.SetActive(false);
        engine::GameObject& frame = Make("ColorPickerBound");
        frame.SetActive(false);
        engine::GameObject& inventory = Make("InventoryBound");
        inventory.SetActive(false);
        engine::GameObject& store = Make("Button_Store_3");
        store.SetActive(false);

        game::Scrolling& s = *scrolling;
        s.stages.thisCamera = engine::RefTo(*ui);
        s.stages.girlCamera = engine::RefTo(*girlCamera);
        s.stages.camGirl = engine::RefTo(*camGirl);
        s.outfit.doll = engine::RefTo(*doll);
        s.lists.accScrollerHolder = engine::RefTo(strip);
        s.panels.colorPickerBound = engine::RefTo(frame.transform());
        s.panels.inventoryBound = engine::RefTo(inventory.transform());
        s.stages.button_Store_3 = engine::RefTo(store.transform());
        s.stages.dollCollider = engine::RefTo(box);
        s.stages.camPositions = slots;
        s.stages.curCamPos = slots[6];
        Frames(1);
    }

    // Lets the controller's main loop run from the next frame. Its start-up stops early for
    // want of the rest of the scene, after resetting the state these tests rely on.
    void RunMainLoop() {
        scrolling->setEnabled(true);
        Frames(1);
    }

    // A list holder at world height y with the given number of entries, the last of them at
    // world height lastY.
    engine::GameObject& MakeHolder(const std::string& name, int entries, float y, float lastY) {
        engine::GameObject& h = Make(name);
        h.transform().setPosition({0, y, 0});
        for (int i = 0; i < entries; ++i)
            Make(name + std::to_string(i), &h.transform())
                .transform()
                .setLocalPosition({0, i + 1 == entries ? lastY - y : 0, 0});
        return h;
    }

    // Screen pixel of a world point as a camera sees it.
    static engine::Vector3 Pixel(const engine::Camera& cam, const engine::Vector3& world) {
        return cam.WorldToScreenPoint(world);
    }
    // A finger goes down or moves (finger 0 is also the pointer), or lifts.
    void Finger(int finger, const engine::Vector3& pixel) {
        engine.input.FeedTouch(finger, pixel.x, pixel.y);
    }
    void Lift(int finger) { engine.input.FeedTouchUp(finger); }

    engine::Camera* ui = nullptr;
    engine::Camera* girlCamera = nullptr;
    game::Scrolling* scrolling = nullptr;
    game::CamGirl* camGirl = nullptr;
    engine::GameObject* doll = nullptr;
};

}  // namespace testing_support
