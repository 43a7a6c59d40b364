/*
 * Reports the wardrobe's state to a FieldWriter as pairs of a key and a value, from money and
 * stage through clothes and colours to camera and touch state. It is const and changes nothing in
 * the wardrobe.
 */
#include "game/wardrobe/Scrolling.h"

namespace game {

// The keys are plain strings, separate from the members, so renaming a member leaves the written
// key as it was until the string is changed too.
void Scrolling::Inspect(engine::FieldWriter& out) const {
    out.Field("money", money);
    out.Field("skinIsSelected", skinIsSelected);
    out.Field("curHair", curHair);
    out.Field("curTop", curTop);
    out.Field("curDress", curDress);
    out.Field("curPants", curPants);
    out.Field("curShoes", curShoes);
    out.Field("curNaocare", curNaocare);
    out.Field("curNarukvica", curNarukvica);
    out.Field("curOgrlica", curOgrlica);
    out.Field("curTasna", curTasna);
    // These three references can be null, so an empty name is written instead of following them. A
    // reader cannot tell that from an object whose own name is empty.
    out.Field("tempOko", tempOko ? tempOko->name : std::string());
    out.Field("tempSminka", tempSminka ? tempSminka->name : std::string());
    out.Field("tempCarapa", tempCarapa ? tempCarapa->name : std::string());
    out.Field("curColor", curColor);
    out.Field("curColorTop", curColorTop);
    out.Field("curColorDress", curColorDress);
    out.Field("curColorPants", curColorPants);
    out.Field("curColorShoes", curColorShoes);
    out.Field("lastWasTexture", lastWasTexture);
    // Holds -1 unless a camera move is still waiting for moveCameraUpdate.
    out.Field("camMove", camMove);
    out.Field("lastPosition", lastPosition);
    out.Field("curCamPos", curCamPos);
    out.Field("zoomedOutOnClick", zoomedOutOnClick);
    out.Field("clickedItem", clickedItem);
    out.Field("releasedItem", releasedItem);
    out.Field("colliderName", colliderName);
    out.Field("clicked", clicked);
    out.Field("moved", moved);
    out.Field("previousClicked", previousClicked);
    out.Field("selectedItem", selectedItem);
    out.Field("selectedItemName", selectedItemName);
    out.Field("previousItemName", previousItemName);
    out.Field("category", category);
    out.Field("texcat", texcat);
    out.Field("sideMenuButtonIndex", sideMenuButtonIndex);
    out.Field("force", force);
    out.Field("pomPos", pomPos);
    out.Field("rBr", rBr);
    out.Field("noRotate", noRotate);
    out.Field("dayInRow", dayInRow);
    out.Field("countScreenshot", countScreenshot);
    out.Field("N0Clicks", N0Clicks);
    out.Field("skloniRemoveads", skloniRemoveads);
    out.Field("alreadyShowedDaily", alreadyShowedDaily);
}

}  // namespace game
