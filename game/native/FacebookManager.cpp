/*
 * Keeps the like reward to one grant per page and handles opening links and downloading pictures.
 * CheckLikes builds its key from the page name in the program-wide State, so that name must be set
 * before the call. Results travel to "Main Camera" as messages, while a downloaded picture stays
 * in textureTemp.
 */
#include "game/native/FacebookManager.h"

#include "engine/core/Engine.h"

namespace game {

FacebookManager::State& FacebookManager::state() {
    return engine::ProgramState<State>();
}

void FacebookManager::Awake() {
    engine::Engine::current().DontDestroyOnLoad(gameObject());
}

void FacebookManager::OnHideZanto(bool isGameShown) {
    engine::Debug::Log(std::string("Is game showing? ") + (isGameShown ? "True" : "False"));
}

void FacebookManager::CheckLikes() {
    lajkovao = false;
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    // For the page "Vavoru" the key is "LikeVavoru"; its presence alone blocks a second grant,
    // whatever value it holds.
    const std::string key = "Like" + state().stranica;
    if (store.HasKey(key)) {
        engine::Debug::Log("Vec lajkovao, ne moze 100 puta");
        return;
    }
    engine::Debug::Log("STVARNO LAJKOVAO, TREBA DA SE ISPOSHTUJE!");
    engine::Engine::current().SendMessage(*engine::Find("Main Camera"), "Liked");
    for (const char* stale : {"otisaoDaLajkuje", "IDstranice", "stranica"})
        store.DeleteKey(stale);
    // Stored only after the message has been sent, so an exception while sending leaves the page
    // unmarked and the reward still obtainable.
    store.SetInt(key, 1);
    store.Save();
}

// The address is taken by value because the coroutine resumes after the caller's argument may be
// gone.
engine::Routine FacebookManager::otvaranjeStranice(std::string url) {
    leftApp = false;
    co_await engine::NextFrame{};
    engine::Engine::current().services.shell->OpenURL(url);
    engine::Debug::Log("nema facebook aplikaciju izgleda, otvara url");
}

engine::Routine FacebookManager::SetImageForUpload(std::string url) {
    const std::string address = url.find("://") != std::string::npos ? url : "file://" + url;
    auto request =
        engine::Engine::current().services.web->Get(address, engine::WebRequest::Kind::Image);
    engine::Debug::Log("- url : " + address);
    co_await request;
    // A failed download leaves the earlier textureTemp in place.
    if (!request->error.empty()) {
        engine::Debug::Log("--------------------------- " + request->error);
        engine::Engine::current().SendMessage(*engine::Find("Main Camera"), "FacebookPosted",
                                              request->error);
        co_return;
    }
    textureTemp = request->texture;
    co_await engine::EndOfFrame{};
}

void FacebookManager::DeclareMethods(engine::MethodTable& t) {
    using F = FacebookManager;
    t.Method("OpenPage", &F::OpenPage);
    t.Method("CheckLikes", &F::CheckLikes);
    t.Method("FacebookLogin", &F::FacebookLogin);
    t.Method("UploadPhotoOnFacebook", &F::UploadPhotoOnFacebook);
    t.Method("OnInitComplete", &F::OnInitComplete);
    t.Method("OnHideZanto", &F::OnHideZanto);
    t.Coroutine("otvaranjeStranice", &F::otvaranjeStranice);
    t.Coroutine("SetImageForUpload", &F::SetImageForUpload);
}

}  // namespace game
