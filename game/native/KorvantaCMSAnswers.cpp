// The native side's answers to the bridge: each text's fields are separated by "#" and taken
// by position; a missing field ends the answer where it is read.
#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/base/Errors.h"
#include "engine/core/Engine.h"
#include "game/economy/Credits.h"
#include "game/native/KorvantaCMS.h"
#include "game/wardrobe/Input.h"

namespace game {

namespace {

// PriceInApp stores the price of the key at index i in cene[i], so this order is also the order of
// the price array.
constexpr const char* kPackKeys[] = {"small", "medium", "large", "mega"};

// Splits at every "#", keeping empty fields.
std::vector<std::string> Fields(const std::string& text) {
    // Begins with one empty field, so even an empty text gives one field. "Ready##x" gives
    // "Ready", "" and "x", and a trailing "#" adds an empty last field.
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == '#')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

// The result refers into the caller's vector, which must outlive it.
const std::string& Field(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size())
        throw engine::MissingReference("answer has no field " + std::to_string(i));
    return fields[i];
}

// The wardrobe controller credits a product key or an amount of coins. A host may report
// purchases right at start: with no wardrobe loaded yet the credit waits in the store, and
// the wardrobe pays it when it starts.
void ForwardPurchase(const std::string& text) {
    engine::Engine& engine = engine::Engine::current();
    engine::Ref<engine::GameObject> camera = engine::Find("Main Camera");
    // Finding the camera is not enough, since a scene without the wardrobe can have one too; the
    // credit is sent only if something on it takes "AnimInApp".
    if (camera && engine::Engine::HasReceiver(*camera, "AnimInApp")) {
        engine.SendMessage(*camera, "AnimInApp", text);
        return;
    }
    KeepReportedCredit(*engine.services.store, text);
    engine::Debug::Log("no wardrobe for the credit \"" + text + "\" yet; kept for its start");
}

void SetCmsReady() {
    KorvantaCMS::state().cmsReady = true;
}
void ClearCmsReady() {
    KorvantaCMS::state().cmsReady = false;
}
void SetBannerReady() {
    KorvantaCMS::state().bannerReady = true;
}
// The "Reward" answer carries no amount, so a fixed "50" takes the same path as a purchase.
void VideoReward() {
    ForwardPurchase("50");
}

// Answers whose whole text picks the status line; other texts leave it as it was.
struct StatusRow {
    const char* message;
    const char* text;
    const char* status;
    // Runs after the status is set; null where the status is all that changes.
    void (*effect)();
};
constexpr StatusRow kStatusRows[] = {
    {"onCMSReady", "true", "CMS je inicijalizovan :)", SetCmsReady},
    {"onCMSReady", "false", "Doslo je do greske, CMS jos uvek nije inicijalizovan!", ClearCmsReady},
    {"BannerAlert", "Ready", "Banner ready!", SetBannerReady},
    {"BannerAlert", "Unavailable", "Banner unavailable!", nullptr},
    {"VideoADAlert", "Ready", "VIDEO IS READY", nullptr},
    {"VideoADAlert", "NotReady", "Video nije dostupan", nullptr},
    {"VideoADAlert", "Started", "VIDEO AD STARTED", nullptr},
    {"VideoADAlert", "Ended", "VIDEO AD ENDED", nullptr},
    {"VideoADAlert", "Reward", "Dobio si nagradu od XXX coin-a", VideoReward},
};

// Answers "Ready#name" or "NotReady#name", with the status line's beginning.
struct AvailabilityRow {
    const char* message;
    const char* prefix;
};
constexpr AvailabilityRow kAvailabilityRows[] = {
    {"isActionLoadedResult", "Action sa imenom: "},
    {"InterstitialStatus", "Interstitial sa ID-jem: "},
};

// The (option, field) pairs whose server value sets the status line, with its beginning.
struct ServerValueRow {
    const char* option;
    const char* field;
    // The line is prefix, value, optionLabel, option, fieldLabel, field: value 5 for the pair 12
    // and 100 gives "5 , optionID: 12 , fieldID: 100".
    const char* prefix;
    const char* optionLabel;
    const char* fieldLabel;
};
constexpr ServerValueRow kServerValueRows[] = {
    {"10", "83", "Procitana vrednost 1 sa servera je: ", " , za optionID: ", " , za fieldID: "},
    {"10", "102", "Procitana vrednost 2 sa servera je: ", " , za optionID: ", " , za fieldID: "},
    {"12", "100", "", " , optionID: ", " , fieldID: "},
};

bool TwoDigits(const std::string& s, size_t at, int& out) {
    // The length is tested before the characters are read. The casts matter because isdigit is
    // undefined for negative char values. On failure out keeps its old value.
    if (at + 2 > s.size() || !std::isdigit(static_cast<unsigned char>(s[at])) ||
        !std::isdigit(static_cast<unsigned char>(s[at + 1])))
        return false;
    out = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
}

// "dd.MM.yyyy HH:mm:ss" exactly, with a real date.
std::tm ParseServerTime(const std::string& s) {
    // Zeroed first; the weekday, day of the year and daylight-saving fields are never filled in
    // and stay zero.
    std::tm t{};
    int day = 0, month = 0, century = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The length test must come first, as it keeps the fixed positions after it inside the text.
    const bool shaped = s.size() == 19 && s[2] == '.' && s[5] == '.' && s[10] == ' ' &&
                        s[13] == ':' && s[16] == ':' && TwoDigits(s, 0, day) &&
                        TwoDigits(s, 3, month) && TwoDigits(s, 6, century) &&
                        TwoDigits(s, 8, year) && TwoDigits(s, 11, hour) &&
                        TwoDigits(s, 14, minute) && TwoDigits(s, 17, second);
    // The year is read in two halves: "2024" gives 20 and 24, and 24 + 20 * 100 is 2024.
    year += century * 100;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int monthDays[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month range is tested before monthDays is indexed with it; in another order month 0 or
    // 13 would read outside the array. A second of 60 is refused.
    if (!shaped || year < 1 || month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] ||
        hour > 23 || minute > 59 || second > 59)
        throw engine::ParseError("server time \"" + s + "\" is not dd.MM.yyyy HH:mm:ss");
    // std::tm counts months from 0 and years from 1900, so 05.03.2024 becomes tm_mon 2 and tm_year
    // 124.
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// The platform's default date-time text.
std::string DefaultTimeText(const std::tm& t) {
    char buf[64];
    // Undoes the tm offsets and puts the month first: "05.03.2024 07:08:09" comes out as
    // "03/05/2024 07:08:09".
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

}  // namespace

void KorvantaCMS::StatusAnswer(const char* message, const std::string& text) {
    for (const StatusRow& row : kStatusRows) {
        // Made a std::string because comparing two const char* would compare addresses, not
        // characters.
        if (std::string(row.message) != message || text != row.text)
            continue;
        statusText = row.status;
        if (row.effect)
            row.effect();
        break;
    }
    // Logs even when no row matched; the line is then the previous status again.
    LogStatus();
}

void KorvantaCMS::AvailabilityAnswer(const char* message, const std::string& text) {
    const auto fields = Fields(text);
    for (const AvailabilityRow& row : kAvailabilityRows) {
        if (std::string(row.message) != message)
            continue;
        // The name is read only for the two known states. Another state leaves the status as it
        // was, while "Ready" without a name throws before anything is stored or logged.
        const std::string& state = Field(fields, 0);
        if (state == "Ready")
            statusText = row.prefix + Field(fields, 1) + " je dostupan";
        else if (state == "NotReady")
            statusText = row.prefix + Field(fields, 1) + " nije dostupan";
    }
    LogStatus();
}

void KorvantaCMS::onCMSReady(std::string text) {
    StatusAnswer("onCMSReady", text);
}

void KorvantaCMS::BannerAlert(std::string text) {
    StatusAnswer("BannerAlert", text);
}

void KorvantaCMS::VideoADAlert(std::string text) {
    StatusAnswer("VideoADAlert", text);
}

void KorvantaCMS::isActionLoadedResult(std::string text) {
    AvailabilityAnswer("isActionLoadedResult", text);
}

void KorvantaCMS::InterstitialStatus(std::string text) {
    AvailabilityAnswer("InterstitialStatus", text);
}

void KorvantaCMS::TurnOffUserInteraction() {
    Logger("TurnOffUserInteraction");
    Input::TurnOffUserInteraction();
}

void KorvantaCMS::TurnOnUserInteraction() {
    Logger("TurnOnUserInteraction");
    Input::TurnOnUserInteraction();
}

void KorvantaCMS::ValueFromServer(std::string text) {
    const auto f = Fields(text);
    // All three fields are read before the status changes, so a short answer throws and leaves it
    // untouched. A value containing "#" is cut there: "1#2#a#b" gives "a".
    const std::string &option = Field(f, 0), &field = Field(f, 1), &value = Field(f, 2);
    WriteStatus("Procitana vrednost za option:" + option + " i field:" + field +
                " sa servera je: " + value);
}

void KorvantaCMS::RewardFinished(std::string text) {
    // Without an amount nothing is credited and only the status changes.
    if (!text.empty()) {
        Logger("V4VC SUCCESS amount = " + text);
        ForwardPurchase(text);
        statusText = "Reward finnished Nagrade : " + text;
    } else {
        statusText = "Reward finnished ";
    }
    LogStatus();
}

void KorvantaCMS::CurrentTime(std::string text) {
    // A malformed time throws ParseError here, before the status is written.
    const std::tm time = ParseServerTime(text);
    WriteStatus("Trenutno vreme na serveru je: " + DefaultTimeText(time));
}

void KorvantaCMS::ReturnedValueFromServer(std::string text) {
    const auto f = Fields(text);
    // The value comes first here, unlike in ValueFromServer, where it is last. Pairs outside
    // kServerValueRows change nothing, and the new status is not logged.
    const std::string &value = Field(f, 0), &option = Field(f, 1), &field = Field(f, 2);
    for (const ServerValueRow& row : kServerValueRows)
        if (option == row.option && field == row.field)
            statusText = row.prefix + value + row.optionLabel + option + row.fieldLabel + field;
}

void KorvantaCMS::PriceInApp(std::string text) {
    const auto f = Fields(text);
    auto& cene = state().cene;
    // The first answer fills all four places, even if its key is unknown. After a first
    // "medium#1.99" the second price is "1.99" and the others read "Buy".
    if (!cene)
        cene = std::array<std::string, 4>{"Buy", "Buy", "Buy", "Buy"};
    const std::string& key = Field(f, 0);
    for (size_t i = 0; i < std::size(kPackKeys); ++i)
        if (key == kPackKeys[i])
            (*cene)[i] = Field(f, 1);
}

void KorvantaCMS::InAppPurchased(std::string text) {
    ForwardPurchase(text);
}

}  // namespace game
