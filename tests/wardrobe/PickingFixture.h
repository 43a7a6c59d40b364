#pragma once

#include <string>
#include <vector>

#include "engine/components/Renderer.h"
#include "tests/support/Approx.h"
#include "tests/support/WardrobeRun.h"

namespace picking_test {

using engine::GameObject;
using engine::Material;
using engine::Vector3;
using testing_support::Near;

// The real wardrobe, with a garment list open and the doll's objects at hand.
class PickingTest : public wardrobe_test::WardrobeRun {
  protected:
    void SetUp() override {
        Start();
        Frames(1);
    }
    // A category button tapped and the list given time to arrive.
    void OpenList(const std::string& button) {
        Tap(button);
        Frames(15);
    }
    // Brings a list entry to the height of the first one so a tap reaches it.
    void ShowEntry(const std::string& name) {
        engine::Transform& list = c().lists.hairScrollerHolder->transform();
        const float first = list.GetChild(0).position().y;
        const float at = list.Find(name)->position().y;
        Vector3 p = list.position();
        list.setPosition({p.x, p.y + first - at, p.z});
        Frames(1);
    }
    GameObject& Doll(const std::string& name) {
        return c().outfit.doll->transform().Find(name)->gameObject();
    }
    engine::Renderer& R(const std::string& name) {
        return *Doll(name).GetComponent<engine::Renderer>();
    }
    Material& Mat(const std::string& name, size_t slot = 0) {
        return *R(name).materials().at(slot);
    }
    bool Errors() {
        const std::vector<std::string> errors = testing_support::ErrorLines(engine.log);
        if (!errors.empty())
            ADD_FAILURE() << errors.front();
        return !errors.empty();
    }
    // A tap on a panel entry the way the main loop dispatches it.
    void Hit(const std::string& name) { c().gesture.clickedItem = c().gesture.releasedItem = name; }
};

}  // namespace picking_test
