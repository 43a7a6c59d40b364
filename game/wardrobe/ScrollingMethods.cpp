/*
 * Fills the engine's method table, which ties a text name to a controller member so that scenes,
 * animation events and messages can reach it. Members that return a Routine are entered with
 * Coroutine and plain void ones with Method. The text is what outside callers use, so renaming a
 * member must leave its string alone.
 */
#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::DeclareMethods(engine::MethodTable& t) {
    t.Coroutine("moveCamera", &Scrolling::moveCamera);
    t.Coroutine("openingPage", &Scrolling::openingPage);
    // Scene controls, animation events and engine messages
    t.Method("Poruka", &Scrolling::Poruka);
    t.Method("PokreniZvezdice", &Scrolling::PokreniZvezdice);
    t.Method("ReturnToExit", &Scrolling::ReturnToExit);
    // The body is empty, but the entry lets a call by this name still find a method.
    t.Method("checkCounter", &Scrolling::checkCounter);
    t.Method("StopAllButtonRotateAnimations", &Scrolling::StopAllButtonRotateAnimations);
    t.Method("ZoomOutAnimations", &Scrolling::ZoomOutAnimations);
    t.Coroutine("moveBottomMenu", &Scrolling::moveBottomMenu);
    t.Coroutine("DelayParticles", &Scrolling::DelayParticles);
    t.Method("AnimInApp", &Scrolling::AnimInApp);
    t.Method("CoinsPrices", &Scrolling::CoinsPrices);
    t.Method("GiveReward", &Scrolling::GiveReward);
    // Adverts, photos, the post dialog and the page like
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
    // Also does nothing when called; it is listed for the same reason as checkCounter.
    t.Method("FacebookShareAfterLogin", &Scrolling::FacebookShareAfterLogin);
}

}  // namespace game
