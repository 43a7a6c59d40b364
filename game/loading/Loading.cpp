/*
 * Start fits the picture and the objects on it to the main camera's view, then starts
 * LoadNextLevel, which starts the text loop poruke and two seconds later asks the engine for the
 * wardrobe scene. Rewards that arrive by name meanwhile go to the key-value store through
 * GiveReward, and OnDestroy retries coins still unsaved.
 */
#include "game/loading/Loading.h"

#include "engine/components/Camera.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "game/economy/Credits.h"
#include "game/economy/UnsavedCoins.h"
#include "game/scenes/WardrobeScene.h"

namespace game {

using engine::Vector3;

// Start and LoadNextLevel start the coroutines by these strings, so a string changed here must
// change there too.
void Loading::DeclareMethods(engine::MethodTable& t) {
    t.Coroutine("LoadNextLevel", &Loading::LoadNextLevel);
    t.Coroutine("poruke", &Loading::poruke);
    t.Method("GiveReward", &Loading::GiveReward);
}

void Loading::Start() {
    tekstovi = {"I'm putting on an amazing dress.",
                "Getting ready at the hairdresser's.",
                "A girl feels great in high-heels.",
                "Can't wait for your advice on what to wear.",
                "Wait until I do my nails.",
                "Wearing a new purse.",
                "Trying some new lipgloss.",
                "I'm doing my hair.",
                "Can you help me with my outfit for today?",
                "Getting my clothes ready."};
    engine::Camera& cam = *engine::Camera::main();
    const Vector3 p0 = cam.ViewportToWorldPoint({0, 0, 10});
    const Vector3 p1 = cam.ViewportToWorldPoint({1, 1, 10});
    const float a = cam.aspect();
    const float w = p1.x - p0.x, h = p1.y - p0.y;
    // With aspect 0.75, w 7.5 and h 10 the picture becomes 6.25 by 10; with aspect 0.5, w 5 and h
    // 10 it becomes 5 by 8.
    engine::Transform& bg = background->transform();
    // The picture keeps 10:16 and fits inside the screen.
    if (a >= 0.625f)
        bg.setLocalScale({0.625f * w / a, h, bg.localScale().z});
    else
        bg.setLocalScale({w, h * a / 0.625f, bg.localScale().z});
    // Read after the scaling, because the offsets below are fractions of the fitted size.
    const Vector3 b = bg.position(), s = bg.localScale();
    engine::Transform& m = messages->transform();
    m.setPosition({0, b.y + s.y / -2.1f, m.position().z});
    engine::Transform& o = obj->transform();
    o.setPosition({b.x + s.x * 0.5f * 0.45f, b.y + s.y * 0.5f * -0.85f, o.position().z});
    StartCoroutine("LoadNextLevel");
}

engine::Routine Loading::LoadNextLevel() {
    StartCoroutine("poruke");
    co_await engine::WaitSeconds(2);
    engine::Engine::current().LoadSceneAsync(kWardrobeBuildIndex);
    co_await engine::NextFrame{};
}

engine::Routine Loading::poruke() {
    int i = 0;
    while (i < 100) {
        messages->GetComponent<engine::TextMesh>()->text = tekstovi[static_cast<size_t>(i % 10)];
        co_await engine::WaitSeconds(2.2f);
        // Wraps 9 to 0, so the loop condition never turns false and the texts repeat until the
        // coroutine is stopped.
        i = (i + 1) % 10;
    }
}

void Loading::OnDestroy() {
    RetryUnsavedCoins(engine::PlayerPrefs::store());
}

void Loading::GiveReward(const std::string& amount) {
    engine::KeyValueStore& store = engine::PlayerPrefs::store();
    // The wardrobe pays it when it starts, from memory if the store refuses it.
    KeepCredit(store, RewardCoins(amount), {}, "the reward of " + amount + " units");
}

}  // namespace game
