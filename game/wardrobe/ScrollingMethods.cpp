#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::DeclareMethods(engine::MethodTable& t) {
    t.Coroutine("moveCamera", &Scrolling::moveCamera);
    // adverts, camera and photos
    t.Method("ShowAd", &Scrolling::ShowAd);
    t.Coroutine("ShowAds", &Scrolling::ShowAds);
    t.Coroutine("showZantoAdPanel", &Scrolling::showZantoAdPanel);
    t.Coroutine("GoAwayZantoAd", &Scrolling::GoAwayZantoAd);
    t.Coroutine("StartCamera", &Scrolling::StartCamera);
    t.Coroutine("SwitchCamera", &Scrolling::SwitchCamera);
    t.Coroutine("ScreenshotEncode", &Scrolling::ScreenshotEncode);
    t.Coroutine("ShareToFacebook", &Scrolling::ShareToFacebook);
    t.Method("PostaviText", &Scrolling::PostaviText);
    t.Method("Liked", &Scrolling::Liked);
    t.Method("FacebookPosted", &Scrolling::FacebookPosted);
    t.Method("FacebookShareAfterLogin", &Scrolling::FacebookShareAfterLogin);
}

}  // namespace game
