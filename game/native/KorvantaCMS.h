#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

// The bridge to the native plug-in of the host activity: requests go out as activity calls
// by method name; answers come back as engine messages to the object "KorvantaCMS", their
// fields separated by "#". Purchases and rewards go on to the wardrobe as "AnimInApp".
class KorvantaCMS : public engine::BehaviourBase<KorvantaCMS> {
  public:
    // Keep the object across scene loads.
    bool transferObjectsBetweenScenes = true;

    // Kept for the whole run of the program, past the bridge object and scene loads; a new
    // engine is a new run and starts from these values.
    struct State {
        bool cmsReady = false;
        bool bannerReady = false;
        // Price texts of the packs "small", "medium", "large", "mega"; none before the first
        // price answer.
        std::optional<std::array<std::string, 4>> cene;
        engine::Ref<KorvantaCMS> instance;
    };
    static State& state();
    // The bridge in the loaded scenes; null when there is none.
    static engine::Ref<KorvantaCMS> Instance();

    const std::optional<std::string>& status() const { return statusText; }

    void Awake() override;

    void Logger(const std::string& text);
    void SetOptionID(int option_ID);
    void SetFieldID(int field_ID);
    void ShowAlert(const std::string& message);
    void ShowVideoAd(int) {}

    // ---- requests to the host activity
    void StartCMSAction(const std::string& actionName);
    void ShowBanner(const std::string& actionName);
    void ShowBanner(int ID);
    void HideBanner();
    void GetCurrentTimeFromServer();
    void IsActionLoaded(const std::string& actionName);
    void GetValueFromServer(const std::string& optionName, const std::string& valueName);
    // Needs SetOptionID and SetFieldID first.
    void GetValueFromServer();
    void GetValueFromServerWithValues(int option_ID, int field_ID);
    void IsVideoReady(int ID);
    void IsInterstitialReady(int ID);
    void ShowKorvantaCMSInterstial(int ID);

    // ---- answers of the native side
    void onCMSReady(std::string text);
    void TurnOffUserInteraction();
    void TurnOnUserInteraction();
    void ValueFromServer(std::string text);
    void BannerAlert(std::string text);
    void RewardFinished(std::string text);
    void isActionLoadedResult(std::string text);
    void CurrentTime(std::string text);
    void VideoADAlert(std::string text);
    void InterstitialStatus(std::string text);
    void ReturnedValueFromServer(std::string text);
    void PriceInApp(std::string text);
    void InAppPurchased(std::string text);
    void ImageSaved(std::string) {}

  protected:
    void DeclareMethods(engine::MethodTable& t) override;

  private:
    enum class Call;
    void Request(Call call, const std::string& status, const std::vector<std::string>& args);
    void WriteStatus(const std::string& text);
    void LogStatus();
    // An answer whose whole text picks a status line.
    void StatusAnswer(const char* message, const std::string& text);
    // An answer "Ready#name" or "NotReady#name".
    void AvailabilityAnswer(const char* message, const std::string& text);

    std::optional<std::string> statusText;
    std::optional<std::string> optionID;
    std::optional<std::string> fieldID;
};

}  // namespace game
