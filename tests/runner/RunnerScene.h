#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/BoxCollider.h"
#include "engine/components/Camera.h"
#include "engine/components/Physics.h"
#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyCodes.h"
#include "engine/runner/Driver.h"
#include "engine/runner/Inspectable.h"

namespace runner_test {

using namespace engine;

// Sits on the camera and records what the driver does to the game: which collider the pointer
// was over on each release, and the native messages, pauses and offer-wall events that reached
// it.
class Probe : public BehaviourBase<Probe>, public Inspectable {
  public:
    std::vector<std::string> released;
    std::vector<std::string> messages;
    int backs = 0;
    int fingers = 0;
    Ref<GameObject> lastHit;
    Vector3 lastRelease;

    void Awake() override {
        for (auto event : {OfferWall::Event::PointsTotal, OfferWall::Event::ViewClosed})
            Engine::current().services.offerWall->Subscribe(event, [this, event](int value) {
                messages.push_back("offer wall " + std::to_string(static_cast<int>(event)) + " " +
                                   std::to_string(value));
            });
    }
    void OnApplicationPause(bool paused) override {
        messages.push_back(paused ? "paused" : "resumed");
    }
    void Update() override {
        Engine::current().services.offerWall->Poll();
        PlatformInput& in = Engine::current().input;
        fingers = std::max(fingers, in.touchCount());
        if (in.GetKeyUp(engine::KeyCode::Back))
            ++backs;
        if (!in.GetMouseButtonUp(0))
            return;
        lastRelease = in.mousePosition();
        RaycastHit hit;
        bool any = Physics::Raycast(Camera::main()->ScreenPointToRay(in.mousePosition()), hit);
        lastHit = any ? RefTo(hit.collider->gameObject()) : Ref<GameObject>();
        released.push_back(any ? hit.collider->gameObject().name() : "");
        PlayerPrefs::store().SetInt("releases", static_cast<int>(released.size()));
    }
    void OnDestroy() override { PlayerPrefs::store().SetString("closed", "yes"); }
    void Inspect(FieldWriter& out) const override {
        out.Field("releases", static_cast<int>(released.size()));
        out.Field("lastHit", lastHit);
        out.Field("messages", messages);
        out.Field("tint", Color(0.25f, 0.5f, 1, 1));
        out.Field("aim", Vector3(1, 2, 3));
        out.Field("zoomed", true);
        out.Field("speed", 0.1f);
        out.Field("camera", RefTo(gameObject().transform()));
        out.Field("nobody", Ref<Camera>());
    }

  protected:
    void DeclareMethods(MethodTable& t) override {
        t.Method("Ping", &Probe::Ping);
        t.Method("Say", &Probe::Say);
        t.Method("Quit", &Probe::Quit);
        t.Method("Count", &Probe::Count);
    }

  private:
    void Ping() { messages.push_back("Ping"); }
    void Say(std::string text) { messages.push_back("Say " + text); }
    void Quit() { Engine::current().services.shell->Quit(); }
    void Count(int n) { messages.push_back("Count " + std::to_string(n)); }
};

// A box with a collider of its own size at a world point; nearer the camera means lower z.
inline GameObject& AddBox(Scene& s, const std::string& name, Vector3 position, Vector3 scale,
                          Transform* parent = nullptr) {
    GameObject& g = s.CreateObject(name, parent);
    g.transform().setPosition(position);
    g.transform().setLocalScale(scale);
    g.AddComponent<BoxCollider>();
    return g;
}

// The screen is 1080 x 1920 and the camera shows x in [-2.8125, 2.8125] and y in [-5, 5]:
// a world unit is 192 pixels and the origin is at pixel (540, 960).
inline void BuildRunnerScene(Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 0, -10});
    Camera& c = cam.AddComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = 5;
    cam.AddComponent<Probe>();

    // Target's right half sits behind HalfCover; Hidden is wholly behind Lid.
    GameObject& target = AddBox(s, "Target", {0, 0, 0}, {1, 1, 1});
    AddBox(s, "HalfCover", {0.5f, 0, -2}, {1, 2, 1});
    AddBox(s, "Hidden", {-1.5f, 3, 0}, {1, 1, 1});
    AddBox(s, "Lid", {-1.5f, 3, -2}, {1.5f, 1.5f, 1});
    AddBox(s, "Pad", {1.5f, -3, 0}, {1, 1, 1});
    // Ten units tall, all but its top 0.1 below the bottom edge of the screen.
    AddBox(s, "Ledge", {-2, -10, 0}, {0.5f, 10.2f, 1});

    auto mat = std::make_shared<Material>("Paint");
    mat->SetColor("_DecalColor", Color(1, 0, 0, 0.5f));
    auto tex = std::make_shared<Texture>(2, 2);
    tex->name = "Stripes";
    mat->setMainTexture(tex);
    mat->DeclareTexture("_DecalTex");
    Renderer& r = target.AddComponent<Renderer>();
    r.sharedMaterials = {mat, nullptr};
    GameObject& label = s.CreateObject("Label", &target.transform());
    label.transform().setLocalPosition({0, 1, 0});
    label.transform().setLocalScale({2, 2, 2});
    label.AddComponent<TextMesh>().text = "hello";
    AddBox(s, "Off", {2, 4, 0}, {1, 1, 1}).GetComponent<BoxCollider>()->enabled = false;
    s.CreateObject("Asleep").SetActive(false);
}

// An engine factory that starts the runner scene.
inline Driver::EngineFactory RunnerGame() {
    return [](Services services) {
        auto e = std::make_unique<Engine>(std::move(services));
        e->RegisterScene(0, "Runner", BuildRunnerScene);
        e->LoadScene(0);
        return e;
    };
}

inline Probe& ProbeOf(Driver& d) {
    return *d.engine().Find("Main Camera")->GetComponent<Probe>();
}

}  // namespace runner_test
