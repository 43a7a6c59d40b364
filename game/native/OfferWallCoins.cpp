/*
 * Turns points earned on the offer wall into coins for the wardrobe. Awake subscribes to the
 * events in kHandlers, Start connects and asks for the points total, and Update polls the service.
 * A reported total is kept in coinsToTake and spent, and only the event for spent points sends the
 * coins to the main camera as "AnimInApp". The advert events show what was fetched, with
 * openingFullScreenAd holding back display adverts while a view is open.
 */
#include "game/native/OfferWallCoins.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "engine/base/Errors.h"
#include "engine/core/Engine.h"
#include "engine/platform/Folders.h"

namespace game {

using Event = engine::OfferWall::Event;

struct OfferWallCoins::HandlerRow {
    Event event;
    const char* name;
    // Null: the event is only logged.
    void (OfferWallCoins::*handler)(int);
};

// In the order the handlers are subscribed and removed.
const OfferWallCoins::HandlerRow OfferWallCoins::kHandlers[] = {
    {Event::ConnectSucceeded, "connect succeeded", nullptr},
    {Event::ConnectFailed, "connect failed", nullptr},
    {Event::PointsTotal, "points total", &OfferWallCoins::OnPointsTotal},
    {Event::PointsTotalFailed, "points total failed", nullptr},
    {Event::PointsSpent, "points spent", &OfferWallCoins::OnPointsSpent},
    {Event::SpendFailed, "spend failed", nullptr},
    {Event::PointsAwarded, "points awarded", nullptr},
    {Event::AwardFailed, "award failed", nullptr},
    {Event::PointsEarned, "points earned", &OfferWallCoins::OnPointsEarned},
    {Event::FullScreenAdFetched, "full-screen advert fetched",
     &OfferWallCoins::OnFullScreenAdFetched},
    {Event::FullScreenAdFailed, "full-screen advert failed", nullptr},
    {Event::DisplayAdFetched, "display advert fetched", &OfferWallCoins::OnDisplayAdFetched},
    {Event::DisplayAdFailed, "display advert failed", nullptr},
    {Event::VideoAdStarted, "video advert started", nullptr},
    {Event::VideoAdFailed, "video advert failed", nullptr},
    {Event::VideoAdCompleted, "video advert completed", nullptr},
    {Event::ViewOpened, "view opened", &OfferWallCoins::OnViewOpened},
    {Event::ViewClosed, "view closed", &OfferWallCoins::OnViewClosed},
    {Event::OfferDisplayFailed, "offer display failed", nullptr},
};

namespace {

void Log(const std::string& line) {
    engine::Debug::Log("Offer wall: " + line);
}

// A setting from the settings file, else from the environment as DRESSUP_ and the name in
// capitals ("offerWallIosKey" -> DRESSUP_OFFERWALLIOSKEY).
std::optional<std::string> Setting(const std::string& name) {
    // An empty value counts as missing, both here and in the environment, so callers never get an
    // empty setting.
    if (std::string value = engine::Engine::current().Setting(name); !value.empty())
        return value;
    std::string env = "DRESSUP_";
    for (char ch : name)
        env += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto value = engine::Folders::ProcessEnvironment(env);
    if (value && value->empty())
        return std::nullopt;
    return value;
}

// One setting of a connection pair, checked for its form; never logged by value.
std::optional<std::string> PairSetting(const char* name, const std::regex& form) {
    auto value = Setting(name);
    if (!value) {
        Log(std::string("off, the setting ") + name + " is missing");
        return std::nullopt;
    }
    // The whole value must match; a stray blank or line end is enough to refuse it.
    if (!std::regex_match(*value, form)) {
        Log(std::string("off, the setting ") + name + " is not of the expected form");
        return std::nullopt;
    }
    return value;
}

// Only lower-case hexadecimal digits pass, in groups of 8, 4, 4, 4 and 12. The static expression
// is built once, on first use.
const std::regex& IdForm() {
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return form;
}

const std::regex& KeyForm() {
    static const std::regex form("[A-Za-z0-9]{20}");
    return form;
}

}  // namespace

// Looked up on every call and not kept here; without the service each use throws MissingReference.
engine::OfferWall& OfferWallCoins::sdk() const {
    auto wall = engine::Engine::current().services.offerWall;
    if (!wall)
        throw engine::MissingReference("no offer wall");
    return *wall;
}

void OfferWallCoins::Awake() {
    Log("created");
    // The callback holds a reference to its row, which stays valid because kHandlers is static. It
    // also holds this, so the tokens are kept for OnDisable to remove the subscriptions.
    for (const HandlerRow& row : kHandlers)
        subscriptions_.push_back(sdk().Subscribe(row.event, [this, &row](int value) {
            Log(std::string(row.name) + " " + std::to_string(value));
            if (row.handler)
                (this->*row.handler)(value);
        }));
}

void OfferWallCoins::OnDisable() {
    // Subscribed only at creation: once removed, events never reach this behaviour again.
    for (int token : subscriptions_)
        sdk().Unsubscribe(token);
    // Emptied so that a second disable does not remove the same tokens again.
    subscriptions_.clear();
}

void OfferWallCoins::Connect() {
    // On the phone the Android runtime needs the thread attached first; here nothing does.
    const auto platform = engine::Engine::current().services.platform;
    // Selects which pair of settings is read; platforms other than Android and iOS return without
    // connecting.
    const bool android = platform == engine::RuntimePlatform::Android;
    if (!android && platform != engine::RuntimePlatform::IPhonePlayer)
        return;
    // Both settings are read before either is tested, so the log names each one that is missing or
    // malformed.
    auto id = PairSetting(android ? kAndroidId : kIosId, IdForm());
    auto key = PairSetting(android ? kAndroidKey : kIosKey, KeyForm());
    if (!id || !key)
        return;
    if (android)
        sdk().Connect(*id, *key);
    else
        sdk().Connect(*id, *key, {{"collect MAC address", "1"}});
}

void OfferWallCoins::Start() {
    sdk().EnableLogging(true);
    Connect();
    sdk().RequestPointsTotal();
}

void OfferWallCoins::Update() {
    sdk().Poll();
}

void OfferWallCoins::OnApplicationPause(bool paused) {
    // Asks again when the game resumes, to pick up points added while it was paused.
    if (!paused)
        sdk().RequestPointsTotal();
}

void OfferWallCoins::OnPointsTotal(int points) {
    // Set before the spend request, since OnPointsSpent pays this amount. A total of 120 is kept,
    // spent and then sent to the wardrobe as "120".
    coinsToTake = points;
    sdk().SpendPoints(points);
}

void OfferWallCoins::OnPointsSpent(int points) {
    // After a total of zero there is nothing to pay, so the event ends here.
    if (coinsToTake < 1)
        return;
    engine::Debug::Log("Ima novciju: " + std::to_string(coinsToTake));
    engine::Engine::current().SendMessage(*engine::Find("Main Camera"), "AnimInApp",
                                          std::to_string(coinsToTake));
    if (sdk().QueryPointsTotal() >= 1) {
        engine::Debug::Log("Udji opet ovde");
        coinsToTake = points;
        sdk().SpendPoints(points);
    } else {
        engine::Debug::Log("koji kakav problem");
        // Cleared so that another spent event pays nothing until a new total arrives.
        coinsToTake = 0;
    }
}

void OfferWallCoins::OnPointsEarned(int) {
    sdk().ShowEarnedNotice();
}

void OfferWallCoins::OnFullScreenAdFetched(int) {
    sdk().ShowFullScreenAd();
}

void OfferWallCoins::OnDisplayAdFetched(int) {
    // An advert fetched while a view is open is not kept for later; showing one takes another
    // fetched event after the view closes.
    if (!openingFullScreenAd)
        sdk().ShowDisplayAd();
}

void OfferWallCoins::OnViewOpened(int) {
    openingFullScreenAd = true;
}

void OfferWallCoins::OnViewClosed(int) {
    openingFullScreenAd = false;
}

}  // namespace game
