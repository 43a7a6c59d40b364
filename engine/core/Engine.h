#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Routine.h"
#include "engine/input/PlatformInput.h"
#include "engine/platform/Services.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Ticked.h"

namespace engine {

// A scene load started with LoadSceneAsync; done once the new scene has started.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;
inline WaitUntil operator co_await(const AsyncOperationPtr& op) {
    return WaitUntil([op] { return op->isDone; });
}

// The engine: scenes and their objects, the frame loop, routines, messages, time, input,
// resources and platform services. One engine is current at a time; the static helpers
// (Find, Time, Screen, ...) speak to it. It is the host of the scenes it holds.
class Engine final : public SceneHost {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Engine(Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws when no engine exists.
    static Engine& current();

    // --- scenes
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Unloads the active scene (objects kept across loads stay) and builds the new one now.
    void LoadScene(int buildIndex);
    // Loads at the start of a later frame.
    AsyncOperationPtr LoadSceneAsync(int buildIndex);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    void DontDestroyOnLoad(GameObject& go);
    // Active objects only; "/A/B" from a root, "A/B" from any object named A.
    Ref<GameObject> Find(const std::string& name) const;
    // Every object of the loaded scenes, depth-first in child order.
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    // A copy of the object with its children and components, named with "(Clone)".
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);
    // Destroyed at the end of the frame (or after the delay), with its descendants.
    void Destroy(GameObject& go, float delaySeconds = 0);

    // --- the frame
    // One frame of deltaTime seconds, in the documented order.
    void Step(float deltaTime);
    // Render pass; set by whoever draws the screen.
    std::function<void()> onRender;
    // Reads a rectangle of the last drawn frame, rows from the bottom; set with onRender.
    std::function<Texture(int x, int y, int width, int height)> readPixels;
    // The rectangle of the last frame; opaque black where nothing draws the screen.
    Texture ReadScreen(int x, int y, int width, int height) const;
    // The application is paused or resumed.
    void Pause(bool paused);

    // --- routines and messages
    void StartRoutine(Behaviour& owner, Routine routine, const std::string& name) override;
    void StopRoutines(Behaviour& owner, const std::string& name) override;
    void StopAllRoutines(Behaviour& owner) override;
    void InvokeLater(Behaviour& owner, const std::string& method, float delay) override;
    void CancelInvoke(Behaviour& owner, const std::string& method) override;
    bool IsInvoking(const Behaviour& owner, const std::string& method) const override;
    size_t routineCount() const { return routines_.size(); }
    // A routine of that behaviour started under that name has not ended yet.
    bool IsRoutineRunning(const Behaviour& owner, const std::string& name) const;
    // Calls the method on every behaviour of the object that has it; false when none had it.
    bool SendMessage(GameObject& go, const std::string& method, const Arg& arg = {});
    // A behaviour of the object has the method, so SendMessage would reach it.
    static bool HasReceiver(GameObject& go, const std::string& method);
    // A message from the native side to a named object, delivered at the start of the next
    // frame.
    void QueueMessage(const std::string& objectName, const std::string& method,
                      std::optional<std::string> text = std::nullopt);
    // The same with a whole number, as game objects call each other's methods by name.
    void QueueMessage(const std::string& objectName, const std::string& method, int number);
    // Runs fn as an entry from the engine into game code: what it throws is logged as
    // "Type.method: message" and ends only this step.
    bool Guard(const Behaviour* b, const char* method, const std::function<void()>& fn);

    // --- state
    Log log;
    PlatformInput input;
    ResourceCache resources;
    Services services;
    long long frameCount() const { return frameCount_; }
    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    int targetFrameRate = -1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Values from the settings file (content host, links, ids), by name.
    std::map<std::string, std::string> settings;
    // The setting of that name, or the fallback when it is missing or empty.
    std::string Setting(const std::string& key, const std::string& fallback = {}) const {
        auto it = settings.find(key);
        return it == settings.end() || it->second.empty() ? fallback : it->second;
    }
    // The UI event system now current (switched off while input is blocked).
    Ref<Behaviour> currentEventSystem;
    // What the game keeps for the whole run of the program (its class statics): one value of
    // each type, made at first use and gone with the engine, so every new engine starts from
    // what a new process starts from.
    template <class T>
    T& programState() {
        std::shared_ptr<void>& slot = programState_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Behaviour bookkeeping for GameObject; not for game code.
    void OnComponentAdded(GameObject& go, Component& c) override;
    void OnActiveChanged(GameObject& go) override;
    void ReleaseObject(GameObject& go) override;
    long long resumePass() const { return resumePass_; }

  private:
    struct RoutineRecord {
        std::weak_ptr<Object> owner;
        Behaviour* ownerPtr;
        std::string name;
        Routine::Handle handle;
        long long id;
    };
    struct InvokeRecord {
        std::weak_ptr<Object> owner;
        std::string method;
        float due;
    };
    struct Message {
        std::string object, method;
        Arg arg;
    };
    struct PendingDestroy {
        std::weak_ptr<Object> object;
        float due;
    };
    void BuildScene(int buildIndex);
    void UnloadActive();
    void AwakeBehaviour(Behaviour& b);
    // Wakes the behaviours made while a scene or a clone was being built.
    void WakeWaiting();
    void RefreshEnabled(Behaviour& b);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn, bool onlyEnabled = true);
    void ResumeRoutines(RoutineWait::Phase phase);
    bool ResumeOne(RoutineRecord& r);
    void StopRecord(RoutineRecord& r);
    void RunInvokes();
    void DeliverMessages();
    void CarryOutDestroys();
    void CompactBehaviours();

    // Before the scenes, so it outlives them: destroy callbacks may still read it.
    std::map<std::type_index, std::shared_ptr<void>> programState_;
    std::map<int, std::pair<std::string, SceneBuilder>> registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::pair<int, AsyncOperationPtr>> pendingLoads_;
    bool building_ = false;
    // A behaviour or ticked component; the pointers are the object seen through each of its
    // types, cast once when it is added and valid while the object lives.
    struct BehaviourRecord {
        std::weak_ptr<Object> object;
        Behaviour* behaviour = nullptr;
        Ticked* ticked = nullptr;
        Component* component = nullptr;
    };
    std::vector<BehaviourRecord> behaviours_;
    std::vector<Behaviour*> awaitingAwake_;
    std::vector<RoutineRecord> routines_;
    long long nextRoutineId_ = 0;
    std::vector<long long> running_;
    std::vector<InvokeRecord> invokes_;
    std::vector<Message> messages_;
    std::vector<PendingDestroy> destroys_;
    long long frameCount_ = 0;
    long long resumePass_ = 0;
    float time_ = 0;
    float deltaTime_ = 0;
    Engine* previous_ = nullptr;
};

// Static helpers in the engine's own style.
inline Ref<GameObject> Find(const std::string& name) {
    return Engine::current().Find(name);
}
inline void Destroy(GameObject& go, float delay = 0) {
    Engine::current().Destroy(go, delay);
}
inline void Destroy(const Ref<GameObject>& go, float delay = 0) {
    Engine::current().Destroy(*go, delay);
}
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

namespace Time {
inline float time() {
    return Engine::current().time();
}
inline float deltaTime() {
    return Engine::current().deltaTime();
}
inline long long frameCount() {
    return Engine::current().frameCount();
}
}  // namespace Time

namespace Screen {
inline int width() {
    return Engine::current().screenWidth;
}
inline int height() {
    return Engine::current().screenHeight;
}
}  // namespace Screen

// The current engine's value of T kept for the whole run (Engine::programState).
template <class T>
T& ProgramState() {
    return Engine::current().programState<T>();
}

namespace Debug {
inline void Log(const std::string& line) {
    Engine::current().log.Write(line);
}
}  // namespace Debug

namespace Resources {
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return Engine::current().resources.Load<T>(path);
}
inline void UnloadUnusedAssets() {
    Engine::current().resources.UnloadUnused();
}
}  // namespace Resources

namespace PlayerPrefs {
inline KeyValueStore& store() {
    return *Engine::current().services.store;
}
}  // namespace PlayerPrefs

}  // namespace engine
