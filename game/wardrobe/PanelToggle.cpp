// The same item tapped twice closes its colour panel, unless the list is still coasting up.
#include "game/panels/PanelSteps.h"
#include "game/wardrobe/Scrolling.h"

namespace game {

void Outfit::PanelToggle(const PanelToggleRule& rule) {
    GameObject& frame = panels_->colorPickerBound->gameObject();
    panel_steps::TogglePanel(*panels_, frame.activeSelf(), rule.closedSlot, kPanelClosedCollider,
                             kPanelClosedCenter, [&] {
                                 frame.SetActive(false);
                                 if (rule.empty)
                                     lists_->DeleteChilds2(rule.panel);
                                 rule.panel->SetActive(false);
                             });
}

}  // namespace game
