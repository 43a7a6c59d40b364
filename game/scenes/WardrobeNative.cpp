#include "game/scenes/WardrobeNative.h"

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
}

}  // namespace game::scenes
