/*
 * Attaches the social, offer-wall and privacy components to objects the scene tables have already
 * built. The panel's loader receives references to the texts and holders it works on, and four
 * controls become buttons that reach it by method name. It has to run after AddBehaviours, which
 * puts the CanvasGroup fetched here on PrivacyPanel.
 */
#include "game/scenes/WardrobeNative.h"

#include <utility>

#include "engine/components/ui/Button.h"
#include "engine/components/ui/CanvasGroup.h"
#include "engine/components/ui/Text.h"
#include "game/native/FacebookManager.h"
#include "game/native/OfferWallCoins.h"
#include "game/native/PrivacyPolicyLoader.h"

namespace game::scenes {

void AddNativeBehaviours(const SceneIndex& index) {
    index["FacebookManager"].AddComponent<FacebookManager>();
    index["Main Camera"].AddComponent<OfferWallCoins>();

    auto& privacy = index["PrivacyPanel"].AddComponent<PrivacyPolicyLoader>();
    privacy.privacyPanel = index.Get<engine::ui::CanvasGroup>("PrivacyPanel");
    privacy.privacyPolicyTitleText = index.Get<engine::ui::Text>("PrivacyTitle");
    privacy.privacyPolicyText = index.Get<engine::ui::Text>("PrivacyText");
    privacy.privacyPolicyLink = index.Get<engine::ui::Text>("PrivacyLink");
    privacy.privacyPolicyEmail = index.Get<engine::ui::Text>("PrivacyEmail");
    privacy.contentHolder = engine::RefTo(index["ContentHolder"]);
    privacy.block = engine::RefTo(index["Block"]);
    // The panel's controls call its operations.
    const std::pair<const char*, const char*> controls[] = {
        {"PrivacyButton", "EnablePanel"},
        {"PrivacyClose", "DisablePanel"},
        {"PrivacyLinkButton", "GoToSitePrivacyPolicy"},
        {"PrivacyEmailButton", "GoToEmail"},
    };
    for (const auto& [control, method] : controls) {
        auto& button = index[control].AddComponent<engine::ui::Button>();
        // Each button targets the panel object, where the loader sits, not the control it is on.
        // The method is plain text, so renaming an operation means changing the table too.
        button.target = engine::RefTo(index["PrivacyPanel"]);
        button.method = method;
    }
}

}  // namespace game::scenes
