/*
 * Pins down when objects wake, run, switch off and die, and what cloning, finding and scene
 * loading do to them. Recorder components append tagged callback names to one list owned by the
 * fixture, and the tests compare that list's content and order. Other tests hold Refs, which do
 * not keep an object alive, to see when it is gone.
 */
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's list, and is null outside a test, when Note drops what it is given.
std::vector<std::string>* g_events = nullptr;

// Writes every callback it gets into the shared event list.
class Recorder : public BehaviourBase<Recorder> {
  public:
    std::string tag_;
    explicit Recorder(std::string t = "r") : tag_(std::move(t)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) {
        if (g_events)
            g_events->push_back(tag_ + "." + what);
    }
};

class LifecycleTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events = &events;
    }
    // The list is a member of this class and is destroyed before the base fixture, so callbacks
    // that arrive during the base's teardown must find null here.
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(LifecycleTest, SceneObjectsWakeAtBuildAndStartBeforeTheirFirstUpdate) {
    engine.RegisterScene(1, "Other", [](Scene& s) {
        GameObject& a = s.CreateObject("a");
        a.AddComponent<Recorder>("a");
        GameObject& b = s.CreateObject("b");
        b.AddComponent<Recorder>("b");
        // The first object's behaviour must see the second one already made.
        EXPECT_TRUE(g_events->empty());
    });
    engine.LoadScene(1);
    Frames(1);
    // Object a finishes Awake and OnEnable before b begins, but Start, Update and LateUpdate each
    // pass over both objects before the next phase opens.
    std::vector<std::string> want = {"a.Awake",      "a.OnEnable",  "b.Awake",  "b.OnEnable",
                                     "a.Start",      "b.Start",     "a.Update", "b.Update",
                                     "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(events, want);
    EXPECT_EQ(engine.activeScene()->name(), "Other");
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject& g = Make("g");
    // Switched off before the component is added; on an active object the addition itself would
    // already wake the Recorder.
    g.SetActive(false);
    g.AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(events.empty());
    g.SetActive(true);
    // Both calls happen inside SetActive, with no frame run. Start is absent because it waits for
    // a frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g.SetActive(false);
    EXPECT_EQ(events.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child", &parent.transform());
    GameObject& marker = Make("marker", &parent.transform());
    Ref<GameObject> p = RefTo(parent), c = RefTo(child), m = RefTo(marker);
    Destroy(parent);
    // Still there until the frame ends, so a marker can be moved away first.
    EXPECT_TRUE(p);
    // Leaving the tree before the frame ends saves the marker, while the child goes down with its
    // parent.
    marker.transform().SetParent(nullptr);
    Frames(1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_TRUE(m);
    // A Ref to a destroyed object throws when followed and also compares equal to null, so callers
    // can test it first.
    EXPECT_THROW(p->name(), MissingReference);
    EXPECT_EQ(p, nullptr);
}

TEST_F(LifecycleTest, DestroyCallsDisableAndDestroyOnce) {
    GameObject& g = Make("g");
    g.AddComponent<Recorder>();
    Frames(1);
    events.clear();
    Destroy(g);
    // The second request comes while the first is still pending and must not bring a second round
    // of callbacks.
    Destroy(g);
    Frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.OnDestroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.OnDisable"), 1);
}

TEST_F(LifecycleTest, CloneCopiesTheTreeAndNamesTheTopOnly) {
    GameObject& tpl = Make("template");
    tpl.transform().setLocalScale({2, 2, 2});
    GameObject& kid = Make("kid", &tpl.transform());
    // The clone has to carry over the child's own inactive flag as well as its name, which gets no
    // "(Clone)" suffix.
    kid.SetActive(false);
    tpl.AddComponent<Recorder>("t");
    GameObject& holder = Make("holder");
    GameObject& clone = Instantiate(tpl, &holder.transform());
    EXPECT_EQ(clone.name(), "template(Clone)");
    EXPECT_EQ(clone.transform().parentPtr(), &holder.transform());
    ASSERT_EQ(clone.transform().childCount(), 1);
    EXPECT_EQ(clone.transform().GetChild(0).name(), "kid");
    EXPECT_FALSE(clone.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(clone.GetComponent<Recorder>());
    // The clone's behaviour is its own and wakes at once.
    EXPECT_NE(clone.GetComponent<Recorder>().get(), tpl.GetComponent<Recorder>().get());
    EXPECT_EQ(events.back(), "t.OnEnable");
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndRootPaths) {
    GameObject& root = Make("Canvas");
    GameObject& kid = Make("Panel", &root.transform());
    Make("Button", &kid.transform());
    // A bare name matches at any depth, while a leading slash ties the first part to a root
    // object; "/Panel" therefore fails, as Panel sits under Canvas.
    EXPECT_EQ(Find("Panel").get(), &kid);
    EXPECT_EQ(Find("/Canvas/Panel").get(), &kid);
    EXPECT_TRUE(Find("Canvas/Panel/Button"));
    EXPECT_FALSE(Find("/Panel"));
    // Button's own flag stays on, yet it can no longer be found because its parent is off.
    kid.SetActive(false);
    EXPECT_FALSE(Find("Panel"));
    EXPECT_FALSE(Find("Button"));
    EXPECT_FALSE(Find("/Canvas/Panel"));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
    GameObject& bridge = Make("Bridge");
    bridge.AddComponent<Recorder>("bridge");
    GameObject& local = Make("Local");
    engine.DontDestroyOnLoad(bridge);
    Ref<GameObject> b = RefTo(bridge), l = RefTo(local);
    engine.RegisterScene(1, "Next", [](Scene&) {});
    engine.LoadScene(1);
    // The old scene's objects are checked after a frame; Local is gone, and Bridge can still be
    // found by name from the new scene.
    Frames(1);
    EXPECT_TRUE(b);
    EXPECT_FALSE(l);
    EXPECT_TRUE(Find("Bridge"));
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : BehaviourBase<Thrower> {
        // Left unset, so following it in Update throws on each frame.
        Ref<GameObject> missing;
        int late = 0;
        void Update() override { missing->name(); }
        void LateUpdate() override { ++late; }
    };
    GameObject& g = Make("g");
    auto& t = g.AddComponent<Thrower>();
    Frames(2);
    // Two frames give two LateUpdate calls: the throw costs neither the rest of that frame nor the
    // component's later frames.
    EXPECT_EQ(t.late, 2);
    EXPECT_TRUE(Logged("Thrower.Update"));
}
