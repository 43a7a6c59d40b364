// Small operations of the wardrobe: the post text's word wrap, index lookups, and what scene
// controls and animation events may call by name.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/components/Animation.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

// Looks at no more than the first 27 entries, and the cast keeps the comparison in int. Of equal
// colours the first wins. In a palette of 30, a match found only at index 28 gives -1.
int Scrolling::returnChildIndex(const std::vector<Color>& palette, const Color& wanted) {
    const int entries = std::min(27, static_cast<int>(palette.size()));
    for (int i = 0; i < entries; ++i)
        if (palette[i] == wanted)
            return i;
    return -1;
}

// Compares addresses, so a twin with the same name does not count. A child deeper than one level
// gives -1.
int Scrolling::returnIndex(const Transform& parent, const Transform& child) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (&parent.GetChild(i) == &child)
            return i;
    return -1;
}

// Showing the button is enough to start it turning, since LateUpdate rotates it while it is
// active; goBack hides it again.
void Scrolling::PokreniZvezdice() {
    stages.button_Store_3->gameObject().SetActive(true);
}

void Scrolling::ReturnToExit() {
    engine::Engine::current().services.shell->Quit();
}

void Scrolling::checkCounter() {}

void Scrolling::StopAllButtonRotateAnimations() {
    for (auto* b : {&stages.button_HairAndMakeup, &stages.button_Top, &stages.button_Dress,
                    &stages.button_Pants, &stages.button_Shoes, &stages.button_Accessories}) {
        Transform& icon = (*b)->GetChild(0);
        if (auto spin = icon.gameObject().GetComponent<engine::Animation>())
            spin->Stop();
        // Set after the animation is stopped, so the icon is not left at the angle it had reached.
        // An icon without an animation is straightened too.
        icon.setRotation(engine::Quaternion::identity());
    }
}

void Scrolling::ZoomOutAnimations() {
    static const std::pair<const char*, const char*> kOut[] = {{"ZoomInHead", "ZoomOutHead"},
                                                               {"ZoomInTop", "ZoomOutTop"},
                                                               {"ZoomInPants", "ZoomOutPants"},
                                                               {"ZoomInDress", "ZoomOutDress"},
                                                               {"ZoomInShoes", "ZoomOutShoes"}};
    if (stages.lastPlayedAnimation.empty())
        return;
    // Only a zoom-in clip has a partner here. After "ZoomInTop" the view fades to "ZoomOutTop";
    // after another clip nothing plays.
    for (const auto& [in, out] : kOut)
        if (stages.lastPlayedAnimation == in)
            stages.camGirl->gameObject().GetComponent<engine::Animation>()->CrossFade(out);
}

// Each pass starts from the current height with a growing share, so the menu speeds up as it goes.
// The first pass moves nothing, the second covers 4.5% of what is left, the third 9%. After 23
// passes progress exceeds 1, and the last assignment puts the menu exactly on its height. x and z
// are read anew, so sideways moves made meanwhile survive.
engine::Routine Scrolling::moveBottomMenu(int index) {
    const float targetY = stages.bottomMenuPos.at(index).y;
    float progress = 0;
    do {
        Transform& t = stages.bottomHolder->transform();
        const Vector3 at = t.position();
        t.setPosition(Vector3::Lerp(at, {at.x, targetY, at.z}, progress));
        progress += 0.045f;
        co_await engine::NextFrame{};
    } while (progress < 1);
    Transform& t = stages.bottomHolder->transform();
    t.setPosition({t.position().x, targetY, t.position().z});
}

engine::Routine Scrolling::DelayParticles() {
    co_await engine::WaitSeconds(0.5f);
    stages.button_Accessories->GetChild(1).GetChild(0).gameObject().SetActive(false);
}

}  // namespace game
