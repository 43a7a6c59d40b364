/*
 * Turns the game's requests into calls of named host activity methods and keeps the latest status
 * text. Each request method builds a status line and text arguments and passes them with a Call
 * value to Request, which finds the method name in kCalls and calls the host. Requests return
 * nothing: a failed call ends as a log line, and answers come later through the methods that
 * DeclareMethods registers by name. The ready flags, pack prices and cached bridge reference sit
 * in State, outside any one bridge object.
 */
#include "game/native/KorvantaCMS.h"

#include "engine/base/Errors.h"
#include "engine/core/Engine.h"
#include "game/native/Bindings.h"

namespace game {

// The activity methods the bridge calls, and whether the status line goes to the log.
enum class KorvantaCMS::Call {
    // The position of each value picks its row in kCalls, so both lists must change together; a
    // shifted row would call a different activity method without any error.
    StartAction,
    ShowBannerNamed,
    ShowBanner,
    HideBanner,
    CurrentTime,
    IsActionLoaded,
    GetValue,
    GetValueFromServer,
    IsVideoReady,
    IsInterstitialReady,
    ShowInterstitial,
};

namespace {

struct CallRow {
    const char* method;
    // False stores the status text without writing it to the log. The two showBanner rows call the
    // same activity method and differ only in this flag.
    bool logged;
};

// Indexed by KorvantaCMS::Call.
constexpr CallRow kCalls[] = {
    {"startAction", true},
    {"showBanner", true},
    {"showBanner", false},
    {"hideBanner", true},
    {"getCurrentTimeFromServer", true},
    {"isActionLoaded", true},
    {"getValue", true},
    {"getValueFromServer", false},
    {"isVideoReady", false},
    {"IsInterstitialReady", false},
    {"ShowKorvantaCMSInterstitial", false},
};

std::string ValueStatus(const std::string& option, const std::string& field) {
    return "Kliknut je GetValueFromServer sa optionID-jem: " + option +
           " , i fieldID-jem: " + field;
}

}  // namespace

KorvantaCMS::State& KorvantaCMS::state() {
    return engine::ProgramState<State>();
}

engine::Ref<KorvantaCMS> KorvantaCMS::Instance() {
    engine::Ref<KorvantaCMS>& instance = state().instance;
    // Searches only while the cached reference is null; a search that finds nothing leaves it
    // null, so the next call searches again.
    if (!instance)
        engine::Engine::current().ForEachObject([&](engine::GameObject& go) {
            // Keeps the first bridge found; the walk still visits the remaining objects, and this
            // test skips them.
            if (!instance)
                instance = go.GetComponent<KorvantaCMS>();
        });
    return instance;
}

void KorvantaCMS::Awake() {
    // The native side addresses its answers to this name.
    gameObject().setName("KorvantaCMS");
    if (transferObjectsBetweenScenes)
        engine::Engine::current().DontDestroyOnLoad(gameObject());
}

void KorvantaCMS::Logger(const std::string& text) {
    engine::Debug::Log(text);
}

void KorvantaCMS::WriteStatus(const std::string& text) {
    statusText = text;
    Logger(text);
}

// Before any status has been set this logs an empty text.
void KorvantaCMS::LogStatus() {
    Logger(statusText.value_or(""));
}

// Stored as text because Request passes only strings; GetValueFromServer() reads it later.
void KorvantaCMS::SetOptionID(int option_ID) {
    optionID = std::to_string(option_ID);
}

void KorvantaCMS::SetFieldID(int field_ID) {
    fieldID = std::to_string(field_ID);
}

// Goes through the iOS binding, not through Request, so nothing is caught here: on iOS a missing
// entry point throws to the caller. The message "Hi" is sent as "ShowAlert###Hi".
void KorvantaCMS::ShowAlert(const std::string& message) {
    KorvantaOtherMessagesBinding::sendMessage("ShowAlert###" + message);
}

// Sets the status before the call, so after a failure it still holds the request's line and only
// the log tells of the error.
void KorvantaCMS::Request(Call call, const std::string& status,
                          const std::vector<std::string>& args) {
    const CallRow& row = kCalls[static_cast<int>(call)];
    if (row.logged)
        WriteStatus(status);
    else
        statusText = status;
    // Whatever goes wrong on the host's side must not stop the game.
    try {
        // An absent host is thrown as an exception so that it ends in the same handler as a call
        // that fails.
        auto host = engine::Engine::current().services.host;
        if (!host)
            throw engine::MissingReference("no host activity");
        host->CallStatic(row.method, args);
    } catch (const std::exception&) {
        Logger("Error Contacting Android!");
    }
}

void KorvantaCMS::StartCMSAction(const std::string& actionName) {
    Request(Call::StartAction, "Kliknut je StartCMSAction za " + actionName, {actionName});
}

void KorvantaCMS::ShowBanner(const std::string& actionName) {
    Request(Call::ShowBannerNamed, "Kliknut je ShowBanner", {actionName});
}

// The number is ignored: the host gets showBanner with no arguments.
void KorvantaCMS::ShowBanner(int) {
    Request(Call::ShowBanner, "Kliknut je ShowBanner", {});
}

void KorvantaCMS::HideBanner() {
    Request(Call::HideBanner, "Kliknut je HideBanner", {});
}

void KorvantaCMS::GetCurrentTimeFromServer() {
    Request(Call::CurrentTime, "Kliknuto je GetCurrentTimeFromServer", {});
}

void KorvantaCMS::IsActionLoaded(const std::string& actionName) {
    Request(Call::IsActionLoaded, "Kliknut je isActionLoaded za ID " + actionName, {actionName});
}

// Passes names to the host's getValue, while the two id-based variants below call
// getValueFromServer.
void KorvantaCMS::GetValueFromServer(const std::string& optionName, const std::string& valueName) {
    Request(Call::GetValue,
            "Kliknut je GetValueFromServer sa optionName-om: : " + optionName +
                " valueName-om: " + valueName,
            {optionName, valueName});
}

void KorvantaCMS::GetValueFromServer() {
    // Tested before the optionals are read, and outside Request, so this exception does reach the
    // caller.
    if (!optionID || !fieldID)
        throw engine::MissingReference("GetValueFromServer needs SetOptionID and SetFieldID");
    Request(Call::GetValueFromServer, ValueStatus(*optionID, *fieldID), {*optionID, *fieldID});
}

void KorvantaCMS::GetValueFromServerWithValues(int option_ID, int field_ID) {
    // Leaves optionID and fieldID alone, so a later GetValueFromServer() still uses the ids set
    // through the setters.
    const std::string option = std::to_string(option_ID), field = std::to_string(field_ID);
    Request(Call::GetValueFromServer, ValueStatus(option, field), {option, field});
}

void KorvantaCMS::IsVideoReady(int ID) {
    Request(Call::IsVideoReady, "Kliknut je isVideoReady za ID " + std::to_string(ID),
            {std::to_string(ID)});
}

void KorvantaCMS::IsInterstitialReady(int ID) {
    Request(Call::IsInterstitialReady, "Kliknut je IsInterstitialReady za ID " + std::to_string(ID),
            {std::to_string(ID)});
}

void KorvantaCMS::ShowKorvantaCMSInterstial(int ID) {
    Request(Call::ShowInterstitial,
            "Kliknut je ShowInterstial/VideoAd sa ID-jem: " + std::to_string(ID),
            {std::to_string(ID)});
}

// Messages reach the bridge by these strings, so they must match what the senders use, whatever
// the C++ methods are called.
void KorvantaCMS::DeclareMethods(engine::MethodTable& t) {
    using K = KorvantaCMS;
    // Answers of the native side.
    t.Method("onCMSReady", &K::onCMSReady);
    t.Method("TurnOffUserInteraction", &K::TurnOffUserInteraction);
    t.Method("TurnOnUserInteraction", &K::TurnOnUserInteraction);
    t.Method("ValueFromServer", &K::ValueFromServer);
    t.Method("BannerAlert", &K::BannerAlert);
    t.Method("RewardFinished", &K::RewardFinished);
    t.Method("isActionLoadedResult", &K::isActionLoadedResult);
    t.Method("CurrentTime", &K::CurrentTime);
    t.Method("VideoADAlert", &K::VideoADAlert);
    t.Method("InterstitialStatus", &K::InterstitialStatus);
    t.Method("ReturnedValueFromServer", &K::ReturnedValueFromServer);
    t.Method("PriceInApp", &K::PriceInApp);
    t.Method("InAppPurchased", &K::InAppPurchased);
    t.Method("ImageSaved", &K::ImageSaved);
    // Requests other objects may send by name.
    t.Method<K, const std::string&>("StartCMSAction", &K::StartCMSAction);
    // The explicit argument type picks the text overload; the one taking an int is not registered.
    t.Method<K, const std::string&>("ShowBanner", &K::ShowBanner);
    t.Method("HideBanner", &K::HideBanner);
    t.Method("GetCurrentTimeFromServer", &K::GetCurrentTimeFromServer);
    t.Method("IsActionLoaded", &K::IsActionLoaded);
    // Picks the overload without arguments, which takes its ids from SetOptionID and SetFieldID.
    t.Method<K>("GetValueFromServer", &K::GetValueFromServer);
    t.Method("IsVideoReady", &K::IsVideoReady);
    t.Method("IsInterstitialReady", &K::IsInterstitialReady);
    t.Method("ShowKorvantaCMSInterstial", &K::ShowKorvantaCMSInterstial);
    t.Method("SetOptionID", &K::SetOptionID);
    t.Method("SetFieldID", &K::SetFieldID);
    t.Method("ShowVideoAd", &K::ShowVideoAd);
    t.Method("ShowAlert", &K::ShowAlert);
    t.Method("Logger", &K::Logger);
}

}  // namespace game
