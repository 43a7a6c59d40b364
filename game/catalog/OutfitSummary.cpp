/*
 * Builds a readable summary of the current outfit as four labelled lines, from hair and make-up
 * down to the background. Each slot contributes its object or texture name, and an empty slot
 * gives a fixed placeholder text instead.
 */
#include "engine/components/Renderer.h"
#include "game/wardrobe/Scrolling.h"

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

std::string Scrolling::ListAllItems() {
    std::string out = "FRIZURA: " + NameOf(curHair) + ", OCI: " + NameOf(tempOko) +
                      ", SMINKA: " + NameOf(tempSminka) + "\nMAJICA: " + NameOf(curTop) +
                      ", PANTALONE: " + NameOf(curPants) + ", HALJINA: " + NameOf(curDress) +
                      ", OBUCA: " + NameOf(curShoes) + "\nNAOCARE: " + NameOf(curNaocare) +
                      ", NARUKVICA: " + NameOf(curNarukvica) + ", OGRLICA: " + NameOf(curOgrlica) +
                      ", TASNA: " + NameOf(curTasna) + "\nPOZADINA: ";
    // With a camera texture set, the device name stands for the background and the background's
    // material is not read.
    if (KameraTex)
        return out + deviceName;
    engine::MaterialPtr bg =
        background->gameObject().GetComponent<engine::Renderer>()->sharedMaterial();
    return out + NameOf(bg ? bg->mainTexture() : nullptr);
}

}  // namespace game
