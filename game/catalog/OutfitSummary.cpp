/*
 * Writes the worn outfit as four lines of labelled names, the last one for the background. The
 * NameOf overloads turn an empty slot into a fixed text, so a partly dressed doll still gives a
 * complete summary.
 */
#include "engine/components/Renderer.h"
#include "game/catalog/ItemLists.h"
#include "game/economy/Photos.h"
#include "game/wardrobe/Outfit.h"
#include "game/wardrobe/Stages.h"

namespace game {

namespace {

constexpr const char* kNothing = "nije izabrano";

std::string NameOf(const Ref<GameObject>& g) {
    return g ? g->name() : kNothing;
}
std::string NameOf(const engine::TexturePtr& t) {
    return t ? t->name : kNothing;
}

}  // namespace

std::string ItemLists::ListAllItems() {
    std::string out =
        "FRIZURA: " + NameOf(outfit_->curHair) + ", OCI: " + NameOf(outfit_->tempOko) +
        ", SMINKA: " + NameOf(outfit_->tempSminka) + "\nMAJICA: " + NameOf(outfit_->curTop) +
        ", PANTALONE: " + NameOf(outfit_->curPants) + ", HALJINA: " + NameOf(outfit_->curDress) +
        ", OBUCA: " + NameOf(outfit_->curShoes) + "\nNAOCARE: " + NameOf(outfit_->curNaocare) +
        ", NARUKVICA: " + NameOf(outfit_->curNarukvica) +
        ", OGRLICA: " + NameOf(outfit_->curOgrlica) + ", TASNA: " + NameOf(outfit_->curTasna) +
        "\nPOZADINA: ";
    // With a camera picture set, the device's name stands for the background and the stage's
    // material is not read.
    if (photos_->KameraTex)
        return out + photos_->deviceName;
    // The shared material is enough for reading a name; a missing material or texture ends up as
    // `kNothing`.
    engine::MaterialPtr bg =
        stages_->background->gameObject().GetComponent<engine::Renderer>()->sharedMaterial();
    return out + NameOf(bg ? bg->mainTexture() : nullptr);
}

}  // namespace game
