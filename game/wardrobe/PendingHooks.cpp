// Handlers the wardrobe's dispatch already calls but whose behaviour comes with later
// features. Each moves to its own subsystem folder when it is built.
#include "engine/core/Engine.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

namespace {
// Says in the log which handler a name reached, so a script shows how far a tap got.
void NotBuiltYet(const char* handler) {
    engine::Debug::Log(std::string(handler) + ": not built yet");
}
}  // namespace

void Scrolling::PickHairstyle() {
    NotBuiltYet("PickHairstyle");
}
void Scrolling::PickGarment(int) {
    NotBuiltYet("PickGarment");
}
void Scrolling::OpenAccessoryKind() {
    NotBuiltYet("OpenAccessoryKind");
}
void Scrolling::ApplyHairColor() {
    NotBuiltYet("ApplyHairColor");
}
void Scrolling::ApplyGarmentColor(int) {
    NotBuiltYet("ApplyGarmentColor");
}
void Scrolling::ApplyMakeup() {
    NotBuiltYet("ApplyMakeup");
}
void Scrolling::ApplyTexture(bool) {
    NotBuiltYet("ApplyTexture");
}
void Scrolling::NoAccessoriesSelected() {
    NotBuiltYet("NoAccessoriesSelected");
}
void Scrolling::NaocareSelected(const std::string&) {
    NotBuiltYet("NaocareSelected");
}
void Scrolling::NarukvicaSelected(const std::string&) {
    NotBuiltYet("NarukvicaSelected");
}
void Scrolling::OgrlicaSelected(const std::string&) {
    NotBuiltYet("OgrlicaSelected");
}
void Scrolling::TasnaSelected(const std::string&) {
    NotBuiltYet("TasnaSelected");
}
void Scrolling::OkoSelected() {
    NotBuiltYet("OkoSelected");
}
void Scrolling::CarapaSelected() {
    NotBuiltYet("CarapaSelected");
}
void Scrolling::goBack(bool) {
    NotBuiltYet("goBack");
}
void Scrolling::NextStage() {
    NotBuiltYet("NextStage");
}
void Scrolling::PhotoControls() {
    NotBuiltYet("PhotoControls");
}
void Scrolling::ChooseBackground() {
    NotBuiltYet("ChooseBackground");
}
void Scrolling::OpenStorePage() {
    NotBuiltYet("OpenStorePage");
}
void Scrolling::Poruka() {
    NotBuiltYet("Poruka");
}
void Scrolling::BuyLockedItem() {
    NotBuiltYet("BuyLockedItem");
}
void Scrolling::ToggleCoinShop() {
    NotBuiltYet("ToggleCoinShop");
}
void Scrolling::CollectDailyReward() {
    NotBuiltYet("CollectDailyReward");
}
void Scrolling::StartConnectivityCheck() {
    NotBuiltYet("StartConnectivityCheck");
}
// The post text's word wrap comes with the small wardrobe operations; until then the text
// stays on one line.
std::string Scrolling::WrapKeyboardText(const std::string& text, engine::TextMesh&, float) {
    NotBuiltYet("WrapKeyboardText");
    return text;
}
void Scrolling::InAppRequest(const std::string&) {
    NotBuiltYet("InAppRequest");
}
void Scrolling::OpenLikePage() {
    NotBuiltYet("OpenLikePage");
}

void Scrolling::BuildColorPanel(const std::string& builder) {
    NotBuiltYet(("BuildColorPanel " + builder).c_str());
}
void Scrolling::OtkljucanaFrizuraSelected() {
    NotBuiltYet("OtkljucanaFrizuraSelected");
}
void Scrolling::FillAccessoryStrip(const std::string& builder) {
    NotBuiltYet(("FillAccessoryStrip " + builder).c_str());
}
void Scrolling::LockedItemClicked() {
    NotBuiltYet("LockedItemClicked");
}

}  // namespace game
