// What scene controls and animation events may call by name, and the index lookups they use.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/components/Animation.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

// Looks at no more than the first 27 entries; a 12-colour palette is searched whole. With
// duplicate colours the lowest index wins, and -1 means not found.
int Scrolling::returnChildIndex(const std::vector<Color>& palette, const Color& wanted) {
    const int entries = std::min(27, static_cast<int>(palette.size()));
    for (int i = 0; i < entries; ++i)
        if (palette[i] == wanted)
            return i;
    return -1;
}

// Compares addresses, not names, so a sibling with the same name is never mistaken for the child.
int Scrolling::returnIndex(const Transform& parent, const Transform& child) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (&parent.GetChild(i) == &child)
            return i;
    return -1;
}

void Stages::PokreniZvezdice() {
    button_Store_3->gameObject().SetActive(true);
}

void Stages::ReturnToExit() {
    engine::Engine::current().services.shell->Quit();
}

void Stages::checkCounter() {}

void Stages::StopAllButtonRotateAnimations() {
    for (auto* b : {&button_HairAndMakeup, &button_Top, &button_Dress, &button_Pants, &button_Shoes,
                    &button_Accessories}) {
        Transform& icon = (*b)->GetChild(0);
        if (auto spin = icon.gameObject().GetComponent<engine::Animation>())
            spin->Stop();
        // Stopping a spin can leave the icon at an angle, so it is set upright, even when it has
        // no animation.
        icon.setRotation(engine::Quaternion::identity());
    }
}

void Stages::ZoomOutAnimations() {
    static const std::pair<const char*, const char*> kOut[] = {{"ZoomInHead", "ZoomOutHead"},
                                                               {"ZoomInTop", "ZoomOutTop"},
                                                               {"ZoomInPants", "ZoomOutPants"},
                                                               {"ZoomInDress", "ZoomOutDress"},
                                                               {"ZoomInShoes", "ZoomOutShoes"}};
    if (lastPlayedAnimation.empty())
        return;
    // A name outside the table starts nothing. For example, "ZoomInTop" fades to "ZoomOutTop".
    for (const auto& [in, out] : kOut)
        if (lastPlayedAnimation == in)
            camGirl->gameObject().GetComponent<engine::Animation>()->CrossFade(out);
}

// Glides the bar to the height stored for the index; an index outside bottomMenuPos throws.
// Progress starts at 0, so the first pass moves nothing, and steps of 0.045 reach 1.035 after 23
// passes.
engine::Routine Stages::moveBottomMenu(int index) {
    const float targetY = bottomMenuPos.at(index).y;
    float progress = 0;
    do {
        Transform& t = bottomHolder->transform();
        // The position is read afresh each frame, so only y is steered and x and z keep whatever
        // they have become.
        const Vector3 at = t.position();
        t.setPosition(Vector3::Lerp(at, {at.x, targetY, at.z}, progress));
        progress += 0.045f;
        co_await engine::NextFrame{};
    } while (progress < 1);
    Transform& t = bottomHolder->transform();
    // The last blend used 0.99, which leaves a small gap, so the exact height is set here.
    t.setPosition({t.position().x, targetY, t.position().z});
}

engine::Routine Stages::DelayParticles() {
    co_await engine::WaitSeconds(0.5f);
    button_Accessories->GetChild(1).GetChild(0).gameObject().SetActive(false);
}

}  // namespace game
