#include "game/economy/Adverts.h"

#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "engine/components/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/platform/LinkScheme.h"
#include "game/economy/Wallet.h"
#include "game/native/KorvantaCMS.h"
#include "game/wardrobe/Stages.h"

namespace game {

using engine::Engine;

namespace {

constexpr const char* kFieldMark = "#!tuvokasmer!#";

// Empty fields are kept, so the store link and the picture keep their places.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> out;
    const std::string mark = kFieldMark;
    size_t from = 0;
    for (size_t at; (at = text.find(mark, from)) != std::string::npos; from = at + mark.size())
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

// The picture address comes from outside; it may name a web picture, never a local file.
bool IsWebAddress(const std::string& url) {
    return engine::StartsWithScheme(url, "http://") || engine::StartsWithScheme(url, "https://");
}

}  // namespace

// The bridge object carries this request once it exists; until then it goes to the host
// activity the same way, and a host that cannot be reached only costs a log line.
void Adverts::ShowAdCMS(const std::string& akcija) {
    // The bridge wraps the host call, so a host that cannot be reached only logs.
    KorvantaCMS::Instance()->StartCMSAction(akcija);
}

void Adverts::PlayVideoV4VC() {
    // The coins for a watched video come later with "AnimInApp".
    ShowAdCMS("Reward");
}

void Adverts::ShowAd(std::string description) {
    engine::Debug::Log("dobro, usao: " + description);
    stages_->button_Store_3->gameObject().SetActive(true);
    host_->StartCoroutine("ShowAds", description);
}

engine::Routine Adverts::ShowAds(std::string link) {
    engine::Debug::Log("da vidimo sta je link: " + link);
    const std::vector<std::string> fields = SplitFields(link);
    engine::Debug::Log(std::to_string(fields.size()));
    if (fields.size() < 4)
        co_return;
    engine::Debug::Log("Treba mi : " + fields[3]);
    iTunesLink = fields[0];

    std::string error;
    engine::TexturePtr picture;
    if (IsWebAddress(fields[3])) {
        auto request =
            Engine::current().services.web->Get(fields[3], engine::WebRequest::Kind::Image);
        co_await request;
        error = request->error;
        picture = request->texture;
    } else {
        error = "not a web address";
    }
    if (!error.empty() || !picture) {
        engine::Debug::Log("error in picture Zanto Ads: " + (error.empty() ? "no picture" : error));
        stages_->button_Store_3->gameObject().SetActive(false);
        co_return;
    }
    Transform& panel = zantoAd->transform().GetChild(0);
    panel.gameObject().GetComponent<engine::Renderer>()->material()->setMainTexture(picture);
    engine::Debug::Log("ready Zanto Ads");
    host_->StartCoroutine(showZantoAdPanel(), "showZantoAdPanel");
}

engine::Routine Adverts::showZantoAdPanel() {
    co_await engine::NextFrame{};
    const Vector3 cam = stages_->thisCamera->transform().position();
    zantoAd->transform().setPosition({cam.x, cam.y + 0.3f, -5});
    zantoAd->SetActive(true);
    stages_->button_Store_3->gameObject().SetActive(false);
    Transform& panel = zantoAd->transform().GetChild(0);
    panel.gameObject().GetComponent<engine::Animator>()->Play("DailyIn");
    if (wallet_->skloniRemoveads)
        panel.GetChild(1).gameObject().SetActive(false);
}

engine::Routine Adverts::GoAwayZantoAd() {
    co_await engine::NextFrame{};
    // The clip carries the panel away; the object stays active.
    zantoAd->transform().GetChild(0).gameObject().GetComponent<engine::Animator>()->Play(
        "DailyOut");
}

}  // namespace game
