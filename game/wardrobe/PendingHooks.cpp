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

bool Scrolling::KameraTexPlaying() {
    NotBuiltYet("KameraTexPlaying");
    return false;
}
void Scrolling::PlayKameraTex() {
    NotBuiltYet("PlayKameraTex");
}
void Scrolling::StopAndDestroyKameraTex() {
    NotBuiltYet("StopAndDestroyKameraTex");
}
void Scrolling::ShowAdvert(const std::string&) {
    NotBuiltYet("ShowAdvert");
}
void Scrolling::RewardedVideo() {
    NotBuiltYet("RewardedVideo");
}
void Scrolling::GoAwayZantoAd() {
    NotBuiltYet("GoAwayZantoAd");
}
void Scrolling::StartZantoAdPanel() {
    NotBuiltYet("StartZantoAdPanel");
}
void Scrolling::ChooseCameraBackground() {
    NotBuiltYet("ChooseCameraBackground");
}
void Scrolling::TakePhoto() {
    NotBuiltYet("TakePhoto");
}
void Scrolling::SavePhoto() {
    NotBuiltYet("SavePhoto");
}
void Scrolling::ShareCapture() {
    NotBuiltYet("ShareCapture");
}
void Scrolling::PollPostKeyboard() {
    NotBuiltYet("PollPostKeyboard");
}
void Scrolling::OpenPostKeyboard() {
    NotBuiltYet("OpenPostKeyboard");
}
void Scrolling::PostButtonPressed() {
    NotBuiltYet("PostButtonPressed");
}
void Scrolling::EditPostPressed() {
    NotBuiltYet("EditPostPressed");
}

}  // namespace game
