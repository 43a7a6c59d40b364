#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/components/Animation.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/resources/ImageCodec.h"
#include "game/catalog/ItemLists.h"
#include "game/economy/Adverts.h"
#include "game/economy/PhotoFiles.h"
#include "game/economy/Photos.h"
#include "game/economy/Wallet.h"
#include "game/wardrobe/Input.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

using engine::Engine;

namespace {

void Show(Transform& button, bool on) {
    button.gameObject().GetComponent<engine::Renderer>()->enabled = on;
    button.gameObject().GetComponent<engine::BoxCollider>()->enabled = on;
}

}  // namespace

void Photos::TakePhoto() {
    ++N0Clicks;
    outfit_->doll->GetComponent<engine::Animation>()->Stop();
    shutter->Play();
    wallet_->moneyPlaceHolder->gameObject().SetActive(false);
    ITookaPicture();
    stages_->OfferRating();
    Adverts::ShowAdCMS("Save");
}

void Photos::ITookaPicture() {
    engine::Debug::Log(lists_->ListAllItems());
    stages_->camGirl->PinchMove = false;
    Input::setMultiTouchEnabled(false);
    wallet_->buyCoinsScreen->SetActive(false);
    stages_->iconHolder->gameObject().SetActive(false);
    watermark->SetActive(true);
    stages_->skinIsSelected = 4;
    // The bar now offers the photo's buttons instead of the shutter.
    Show(stages_->button_Next_4->GetChild(2), false);
    Show(stages_->button_Next_4->GetChild(3), true);
    Show(stages_->button_MoreGames_2->GetChild(2), true);
    stages_->noRotate = true;
    lists_->bgScrollerHolder->SetActive(false);
    // A live background freezes with the photo.
    if (KameraTexPlaying())
        KameraTex->Stop();
}

engine::Texture Photos::CaptureAboveMenu() {
    Engine& engine = Engine::current();
    const int w = engine.screenWidth, h = engine.screenHeight;
    const Vector3 edge = stages_->bottomMenu->position() - stages_->bottomMenu->lossyScale() / 1.9f;
    const float line = stages_->thisCamera->WorldToScreenPoint(edge).y;
    // A menu placed off the screen must not ask for a picture of negative height.
    const int b = std::clamp(static_cast<int>(line), 0, h);
    return engine.ReadScreen(0, b, w, h - b);
}

engine::Routine Photos::ScreenshotEncode() {
    if (sacuvanaSlika)
        co_return;
    co_await engine::EndOfFrame{};
    engine::Texture shot = CaptureAboveMenu();
    co_await engine::NextFrame{};
    const std::string folder = PhotoFolder(Engine::current().services.persistentDataPath);
    const std::vector<std::uint8_t> png = engine::EncodePng(shot, false);
    countScreenshot = NextFreePhoto(folder, countScreenshot);
    WritePhoto(PhotoPath(folder, countScreenshot), png);
    SaveToGallery();
    sacuvanaSlika = true;
}

void Photos::SaveToGallery() {
    // Sent straight to the host: a host without the method ends the save, unsaved.
    const std::string folder = Engine::current().services.persistentDataPath;
    Engine::current().services.host->CallStatic("SaveToSD",
                                                {PhotoPath(folder, countScreenshot), ""});
}

engine::Routine Photos::ShareToFacebook() {
    if (!sacuvanaSlika) {
        co_await engine::EndOfFrame{};
        engine::Texture shot = CaptureAboveMenu();
        co_await engine::NextFrame{};
        const Engine& engine = Engine::current();
        const std::string cache = PhotoFolder(engine.services.temporaryCachePath);
        const std::vector<std::uint8_t> png = engine::EncodePng(shot, false);
        // Numbered like the saved photos, so a later download gets the same number.
        const std::string& saved = engine.services.persistentDataPath;
        countScreenshot = NextFreePhoto(saved, countScreenshot);
        // A file at the copy's name can be replaced, a folder cannot: the next free number.
        while (IsFolder(PhotoPath(cache, countScreenshot))) {
            engine::Debug::Log("the share copy cannot be " + PhotoPath(cache, countScreenshot) +
                               ": a folder has that name, so it takes the next free number");
            countScreenshot = NextFreePhoto(saved, countScreenshot + 1);
        }
        const std::string path = PhotoPath(cache, countScreenshot);
        // The share copy is ours to replace: an earlier share or visit may have left one.
        ReplacePhoto(path, png);
        engine::Debug::Log("cuvam skliku na putanji: " + path);
    }
    showPostDialog();
}

}  // namespace game
