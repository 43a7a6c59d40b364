// Handlers the wardrobe's dispatch already calls but whose behaviour comes with later
// features. Each moves to its own subsystem folder when it is built.
#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::PickHairstyle() {}
void Scrolling::PickGarment(int) {}
void Scrolling::OpenAccessoryKind() {}
void Scrolling::ApplyHairColor() {}
void Scrolling::ApplyGarmentColor(int) {}
void Scrolling::ApplyMakeup() {}
void Scrolling::ApplyTexture(bool) {}
void Scrolling::NoAccessoriesSelected() {}
void Scrolling::NaocareSelected(const std::string&) {}
void Scrolling::NarukvicaSelected(const std::string&) {}
void Scrolling::OgrlicaSelected(const std::string&) {}
void Scrolling::TasnaSelected(const std::string&) {}
void Scrolling::OkoSelected() {}
void Scrolling::CarapaSelected() {}
void Scrolling::goBack(bool) {}
void Scrolling::NextStage() {}
void Scrolling::PhotoControls() {}
void Scrolling::ChooseBackground() {}
void Scrolling::OpenStorePage() {}
void Scrolling::Poruka() {}
void Scrolling::BuyLockedItem() {}
void Scrolling::ToggleCoinShop() {}
void Scrolling::CollectDailyReward() {}
void Scrolling::StartConnectivityCheck() {}
void Scrolling::ShowAdvert(const std::string&) {}
void Scrolling::RewardedVideo() {}
void Scrolling::GoAwayZantoAd() {}
void Scrolling::StartZantoAdPanel() {}
void Scrolling::ChooseCameraBackground() {}
void Scrolling::TakePhoto() {}
void Scrolling::SavePhoto() {}
void Scrolling::ShareCapture() {}
void Scrolling::PollPostKeyboard() {}
void Scrolling::OpenPostKeyboard() {}
void Scrolling::PostButtonPressed() {}
void Scrolling::EditPostPressed() {}
void Scrolling::InAppRequest(const std::string&) {}
void Scrolling::OpenLikePage() {}

}  // namespace game
