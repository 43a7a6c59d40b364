/*
 * Writes a snapshot of the wardrobe's state, one named value after another, gathered from the
 * wallet, stages, outfit, gesture, lists and photos parts. It is const and starts no game action;
 * it only hands values to the writer. Each label is the bare member name without its part, so
 * labels stay unique only while no two parts show a member of the same name.
 */
#include "game/wardrobe/Scrolling.h"

namespace game {

void Scrolling::Inspect(engine::FieldWriter& out) const {
    out.Field("money", wallet.money);
    out.Field("skinIsSelected", stages.skinIsSelected);
    out.Field("curHair", outfit.curHair);
    out.Field("curTop", outfit.curTop);
    out.Field("curDress", outfit.curDress);
    out.Field("curPants", outfit.curPants);
    out.Field("curShoes", outfit.curShoes);
    out.Field("curNaocare", outfit.curNaocare);
    out.Field("curNarukvica", outfit.curNarukvica);
    out.Field("curOgrlica", outfit.curOgrlica);
    out.Field("curTasna", outfit.curTasna);
    // These three are shown by the name of the object they refer to. The reference may be null, so
    // it is tested before the name is read, and null is written as an empty string. The field
    // itself is written either way, which keeps the set of fields the same in each snapshot.
    out.Field("tempOko", outfit.tempOko ? outfit.tempOko->name : std::string());
    out.Field("tempSminka", outfit.tempSminka ? outfit.tempSminka->name : std::string());
    out.Field("tempCarapa", outfit.tempCarapa ? outfit.tempCarapa->name : std::string());
    out.Field("curColor", outfit.curColor);
    out.Field("curColorTop", outfit.curColorTop);
    out.Field("curColorDress", outfit.curColorDress);
    out.Field("curColorPants", outfit.curColorPants);
    out.Field("curColorShoes", outfit.curColorShoes);
    out.Field("lastWasTexture", outfit.lastWasTexture);
    out.Field("camMove", stages.camMove);
    out.Field("lastPosition", stages.lastPosition);
    out.Field("curCamPos", stages.curCamPos);
    out.Field("zoomedOutOnClick", stages.zoomedOutOnClick);
    out.Field("clickedItem", gesture.clickedItem);
    out.Field("releasedItem", gesture.releasedItem);
    out.Field("colliderName", gesture.colliderName);
    out.Field("clicked", gesture.clicked);
    out.Field("moved", gesture.moved);
    out.Field("previousClicked", gesture.previousClicked);
    out.Field("selectedItem", lists.selectedItem);
    out.Field("selectedItemName", gesture.selectedItemName);
    out.Field("previousItemName", gesture.previousItemName);
    out.Field("category", lists.category);
    out.Field("texcat", lists.texcat);
    out.Field("sideMenuButtonIndex", gesture.sideMenuButtonIndex);
    out.Field("force", gesture.force);
    out.Field("pomPos", lists.pomPos);
    out.Field("rBr", lists.rBr);
    out.Field("noRotate", stages.noRotate);
    out.Field("dayInRow", wallet.dayInRow);
    out.Field("countScreenshot", photos.countScreenshot);
    out.Field("N0Clicks", photos.N0Clicks);
    out.Field("skloniRemoveads", wallet.skloniRemoveads);
    out.Field("alreadyShowedDaily", wallet.alreadyShowedDaily);
}

}  // namespace game
