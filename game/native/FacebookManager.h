#pragma once

#include <memory>
#include <string>

#include "engine/base/Routine.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"

namespace game {

// The social-network manager on "FacebookManager", kept across scene loads. Login, the page,
// posting and uploading do nothing here; what is left is the once-per-page like reward.
class FacebookManager : public engine::BehaviourBase<FacebookManager> {
  public:
    // Kept for the whole run of the program; a new engine is a new run.
    struct State {
        // The page to like; the suffix of its persisted like key.
        std::string stranica;
    };
    static State& state();

    std::shared_ptr<engine::Texture> textureTemp;
    bool leftApp = false;
    bool isInit = false;
    bool lajkovao = false;
    std::string lokacijaProvere = "Shop";

    void Awake() override;

    void OnInitComplete() { isInit = true; }
    void OnHideZanto(bool isGameShown);
    void FacebookLogin() {}
    void OpenPage() {}
    void SharePost(const std::string& /*text*/, const std::string& /*pictureName*/) {}
    void UploadPhotoOnFacebook() {}
    // Grants "Liked" to the wardrobe once per page name.
    void CheckLikes();
    // Opens the address as a web link a frame later.
    engine::Routine otvaranjeStranice(std::string url);
    // Downloads a picture; a failure goes to the wardrobe as "FacebookPosted".
    engine::Routine SetImageForUpload(std::string url);

  protected:
    void DeclareMethods(engine::MethodTable& t) override;
};

}  // namespace game
