#pragma once

#include <string>

#include "engine/base/Routine.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/Text.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

// The privacy-policy panel: hidden when its scene starts, then filled from the XML text
// resource "privacy_policy"; its buttons open the policy's page and a new e-mail.
class PrivacyPolicyLoader : public engine::BehaviourBase<PrivacyPolicyLoader> {
  public:
    // Kept for the whole run of the program; a new engine is a new run.
    struct State {
        engine::Ref<PrivacyPolicyLoader> instance;
    };
    static State& state();

    engine::Ref<engine::ui::CanvasGroup> privacyPanel;
    engine::Ref<engine::ui::Text> privacyPolicyTitleText;
    engine::Ref<engine::ui::Text> privacyPolicyText;
    engine::Ref<engine::ui::Text> privacyPolicyLink;
    engine::Ref<engine::ui::Text> privacyPolicyEmail;
    engine::Ref<engine::GameObject> contentHolder;
    engine::Ref<engine::GameObject> block;

    std::string textPrivacyPolicy;
    std::string linkPrivacyPolicy;
    std::string emailPrivacyPolicy;

    void Awake() override;
    void Start() override;

    void DisablePanel();
    void EnablePanel();
    void GoToSitePrivacyPolicy();
    void GoToEmail();

    // Takes the named strings of the policy document; false when it is not well-formed XML.
    bool ReadPolicy(const std::string& xml);

  protected:
    void DeclareMethods(engine::MethodTable& t) override;

  private:
    engine::Routine LoadPolicy();
    void ShowPanel(bool shown);
    void Open(const std::string& link);
};

}  // namespace game
