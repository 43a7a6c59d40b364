/*
 * Drives the scenes, their behaviours and their coroutines one frame at a time. Step advances the
 * clock, builds a requested scene, delivers messages, then runs Start, Update, due invokes,
 * waiting routines, ticks, LateUpdate and rendering, and carries out destroys last. Components are
 * recorded through weak references, so a pass skips those that have died. Lifecycle calls go
 * through Guard, which logs an exception and lets the frame go on. Code running inside a pass may
 * add objects, messages or routines, so the lists are copied, moved out or walked by index.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/scene/Ticked.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

// The three clock functions go through Engine::current(), so they throw MissingReference when no
// engine is running.
long long RoutineClockFrame() {
    return Engine::current().frameCount();
}
long long RoutineClockPass() {
    return Engine::current().resumePass();
}
float RoutineClockTime() {
    return Engine::current().time();
}

Engine& Engine::current() {
    if (!g_current)
        throw MissingReference("no engine is running");
    return *g_current;
}

Engine::Engine(Services s) : services(std::move(s)) {
    services.FillStandIns();
    // Engines nest: the one current before is remembered and comes back when this one is
    // destroyed. This engine becomes current before its persistent scene is made, so code asking
    // for Engine::current() meanwhile gets the new one.
    previous_ = g_current;
    g_current = this;
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
}

Engine::~Engine() {
    // Makes this engine current for the teardown, so callbacks that ask for Engine::current()
    // reach the engine that owns them.
    Engine* saved = g_current;
    g_current = this;
    if (active_)
        active_->DestroyAll();
    persistent_->DestroyAll();
    // Coroutine frames are destroyed by hand, as the records hold bare handles. This comes after
    // the objects are destroyed and before the scenes themselves go.
    for (auto& r : routines_)
        if (r.handle)
            r.handle.destroy();
    routines_.clear();
    active_.reset();
    persistent_.reset();
    g_current = saved == this ? previous_ : saved;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    registry_[buildIndex] = {std::move(name), std::move(builder)};
}

// Only queues the load; the scene now active stays until the next Step.
void Engine::LoadScene(int buildIndex) {
    LoadSceneAsync(buildIndex);
}

AsyncOperationPtr Engine::LoadSceneAsync(int buildIndex) {
    // Checked at the call, so the caller gets the exception and BuildScene can rely on finding the
    // index in the registry.
    if (!registry_.count(buildIndex))
        throw MissingReference("no scene with build index " + std::to_string(buildIndex));
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.emplace_back(buildIndex, op);
    return op;
}

void Engine::UnloadActive() {
    if (!active_)
        return;
    // The objects go while active_ still points to their scene, so their callbacks can still
    // search it.
    active_->DestroyAll();
    active_.reset();
}

void Engine::BuildScene(int buildIndex) {
    UnloadActive();
    auto& [name, builder] = registry_.at(buildIndex);
    active_ = std::make_unique<Scene>(*this, name, buildIndex);
    // While set, OnComponentAdded queues behaviours instead of waking them, so no Awake runs
    // before the whole scene stands.
    building_ = true;
    try {
        builder(*active_);
    } catch (const std::exception& e) {
        // A builder that fails part way leaves what it has built as the active scene, and those
        // behaviours are still woken below.
        log.Error("building scene \"" + name + "\": " + e.what());
    }
    building_ = false;
    WakeWaiting();
}

void Engine::WakeWaiting() {
    std::vector<Behaviour*> waiting;
    // Takes the queue out first, because an Awake may instantiate objects, which fills the queue
    // and calls this method again.
    waiting.swap(awaitingAwake_);
    for (Behaviour* b : waiting) {
        // A behaviour on an inactive object is left unawoken here; OnActiveChanged wakes it when
        // the object becomes active.
        if (b->gameObject().activeInHierarchy())
            AwakeBehaviour(*b);
        RefreshEnabled(*b);
    }
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    // The whole tree moves, not just the object given. One already in the persistent scene is left
    // alone, so a repeated call does not list its root twice.
    Transform& root = go.transform().root();
    GameObject& r = root.gameObject();
    if (&r.scene() == persistent_.get())
        return;
    r.DetachFromParent();
    r.MoveToScene(*persistent_);
    persistent_->roots_.push_back(&root);
}

namespace {

// Visits parents before children, depth-first. A false from fn ends the whole walk, not just the
// current branch.
bool ForEachIn(Transform* t, const std::function<bool(GameObject&)>& fn) {
    if (!fn(t->gameObject()))
        return false;
    // A copy, so fn may add or reparent children without upsetting the loop.
    std::vector<Transform*> kids = t->children();
    for (Transform* c : kids)
        if (!ForEachIn(c, fn))
            return false;
    return true;
}

// The behaviours of the object and its descendants, depth-first; nothing changes on the way.
void CollectBehaviours(const Transform& t, std::vector<Behaviour*>& out) {
    for (const auto& c : t.gameObject().components())
        if (Behaviour* b = c->asBehaviour())
            out.push_back(b);
    for (const Transform* child : t.children())
        CollectBehaviours(*child, out);
}

// Follows one name per step among the active children. For "Arm/Hand" the first part is "Arm",
// start moves to 4, and "Hand" ends the path. The first child that matches is taken for good: a
// sibling of the same name is not tried if the rest of the path fails.
GameObject* FindPath(Transform* from, const std::string& rest) {
    Transform* cur = from;
    size_t start = 0;
    while (start < rest.size()) {
        size_t slash = rest.find('/', start);
        std::string part =
            rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (Transform* c : cur->children())
            if (c->name() == part && c->gameObject().activeSelf()) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        cur = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return &cur->gameObject();
}

}  // namespace

// Visits the active scene before the persistent one, inactive objects included.
void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s)
            continue;
        std::vector<Transform*> roots = s->roots();
        for (Transform* r : roots)
            ForEachIn(r, [&](GameObject& g) {
                fn(g);
                return true;
            });
    }
}

Ref<GameObject> Engine::Find(const std::string& name) const {
    GameObject* found = nullptr;
    // "/A/B/C" is rooted, with first "A" and rest "B/C"; a leading slash lets only root objects
    // match "A". Without it, any active object of that name can start the path.
    bool rooted = !name.empty() && name[0] == '/';
    std::string path = rooted ? name.substr(1) : name;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s || found)
            continue;
        for (Transform* r : s->roots()) {
            auto visit = [&](GameObject& g) {
                if (!g.activeInHierarchy() || g.name() != first)
                    return true;
                if (rooted && g.transform().parentPtr())
                    return true;
                // When the rest of the path fails here, found stays null and the walk goes on to
                // the next object named first.
                found = rest.empty() ? &g : FindPath(&g.transform(), rest);
                return found == nullptr;
            };
            if (rooted) {
                visit(r->gameObject());
            } else {
                ForEachIn(r, visit);
            }
            if (found)
                break;
        }
    }
    return RefTo(found);
}

// Copies an object and its subtree. Callers keep building_ set, so the copied behaviours wait for
// Awake until the whole copy is in place.
GameObject& CloneInto(const GameObject& src, Scene& scene, Transform* parent) {
    GameObject& dst = scene.CreateObject(src.name(), parent);
    dst.tag = src.tag;
    dst.layer = src.layer;
    dst.transform().setLocalPosition(src.transform().localPosition());
    dst.transform().setLocalRotation(src.transform().localRotation());
    dst.transform().setLocalScale(src.transform().localScale());
    dst.SetActive(src.activeSelf());
    for (const auto& c : src.components()) {
        // CreateObject has already given the copy a transform, and its values were set above.
        if (GameObject::As<Transform>(*c))
            continue;
        dst.Attach(c->Clone());
    }
    for (Transform* child : src.transform().children())
        CloneInto(child->gameObject(), scene, &dst.transform());
    return dst;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
    if (parent) {
        // The old value is kept because a clone may be made during a scene build or another clone;
        // only the outermost call wakes the queue.
        bool was = building_;
        building_ = true;
        // The copied local values now count from the new parent: a local position of (1, 0, 0)
        // under an unrotated, unscaled parent at (5, 0, 0) lands at (6, 0, 0).
        GameObject& g = CloneInto(original, parent->gameObject().scene(), parent);
        g.setName(original.name() + "(Clone)");
        building_ = was;
        if (!was)
            WakeWaiting();
        return g;
    }
    return Instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject& Engine::Instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    // The copy goes into the parent's scene, else the active one, else the persistent one when no
    // scene is loaded.
    Scene* scene = parent ? &parent->gameObject().scene() : active_.get();
    if (!scene)
        scene = persistent_.get();
    bool was = building_;
    building_ = true;
    // Made without a parent, so position and rotation are applied to a root object; the parent is
    // attached only afterwards.
    GameObject& g = CloneInto(original, *scene, nullptr);
    g.setName(original.name() + "(Clone)");
    g.transform().setPosition(position);
    g.transform().setRotation(rotation);
    if (parent)
        g.transform().SetParent(parent, true);
    building_ = was;
    if (!was)
        WakeWaiting();
    return g;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return Engine::current().Instantiate(original, parent);
}
GameObject& Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    return Engine::current().Instantiate(original, position, rotation, parent);
}

void Engine::Destroy(GameObject& go, float delay) {
    // Only marks the object or notes a due time; the removal waits for the end of a Step, so code
    // still using the object this frame keeps a live one. With delay 0.5 at time 2, it goes in the
    // first Step that reaches 2.5.
    if (delay <= 0)
        go.destroyPending_ = true;
    destroys_.push_back({go.weak_from_this(), time_ + delay});
}

void Engine::CarryOutDestroys() {
    std::vector<PendingDestroy> keep;
    std::vector<PendingDestroy> due;
    for (auto& d : destroys_)
        (d.due <= time_ ? due : keep).push_back(d);
    // The list is settled before anything is destroyed, so a Destroy called from a callback is
    // queued for the next Step.
    destroys_ = std::move(keep);
    for (auto& d : due)
        if (auto obj = std::static_pointer_cast<GameObject>(d.object.lock())) {
            GameObject& g = *obj;
            // Lets go of the temporary strong reference, so it does not keep the object alive
            // beyond DestroyNow.
            obj.reset();
            g.scene().DestroyNow(g);
        }
}

// ---------------------------------------------------------------- behaviours

void Engine::OnComponentAdded(GameObject& go, Component& c) {
    Behaviour* b = c.asBehaviour();
    Ticked* t = c.asTicked();
    // One record serves both the behaviour passes and the tick loop; a component that is neither
    // gets none.
    if (b || t)
        behaviours_.push_back({c.weak_from_this(), b, t, &c});
    if (!b)
        return;
    if (building_) {
        awaitingAwake_.push_back(b);
        return;
    }
    // On an inactive object Awake is put off, and RefreshEnabled then does nothing, as it needs
    // awoken_.
    if (go.activeInHierarchy())
        AwakeBehaviour(*b);
    RefreshEnabled(*b);
}

void Engine::AwakeBehaviour(Behaviour& b) {
    if (b.awoken_)
        return;
    // Set before the call, so Awake runs once even if it leads back here or throws.
    b.awoken_ = true;
    Guard(&b, "Awake", [&] { b.Awake(); });
}

void Engine::RefreshEnabled(Behaviour& b) {
    // enabledNotified_ holds what the behaviour was last told, so OnEnable and OnDisable strictly
    // alternate however often this is called. It changes before the callback, so a callback that
    // switches the behaviour again is handled as a new change.
    bool should = b.awoken_ && b.enabled_ && b.gameObject().activeInHierarchy();
    if (should == b.enabledNotified_)
        return;
    b.enabledNotified_ = should;
    Guard(&b, should ? "OnEnable" : "OnDisable", [&] { should ? b.OnEnable() : b.OnDisable(); });
}

void Engine::OnActiveChanged(GameObject& go) {
    if (building_)
        return;
    std::vector<Behaviour*> list;
    // Gathered before any callback runs, since callbacks may change the hierarchy being walked.
    CollectBehaviours(go.transform(), list);
    for (Behaviour* b : list) {
        bool active = b->gameObject().activeInHierarchy();
        if (active)
            AwakeBehaviour(*b);
        RefreshEnabled(*b);
        // Routines stop with their object, as in the original engine.
        if (!active)
            StopAllRoutines(*b);
    }
}

void Engine::ReleaseObject(GameObject& go) {
    for (const auto& c : go.components()) {
        Behaviour* b = c->asBehaviour();
        if (!b)
            continue;
        // OnDisable goes only to a behaviour last told it was enabled, and OnDestroy only to one
        // that has had Awake. Routines are stopped last, which also catches those started by these
        // callbacks.
        if (b->enabledNotified_) {
            b->enabledNotified_ = false;
            Guard(b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (b->awoken_)
            Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
        StopAllRoutines(*b);
    }
}

// Returns false when fn threw. A null behaviour logs under the name "engine".
bool Engine::Guard(const Behaviour* b, const char* method, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        log.Error((b ? b->TypeName() : std::string("engine")) + "." + method + ": " + e.what());
    } catch (...) {
        log.Error((b ? b->TypeName() : std::string("engine")) + "." + method + ": unknown failure");
    }
    return false;
}

void Engine::ForEachBehaviour(const std::function<void(Behaviour&)>& fn, bool onlyEnabled) {
    // Works on a copy, so components added by fn are first visited in a later pass.
    std::vector<BehaviourRecord> snapshot;
    snapshot.reserve(behaviours_.size());
    std::vector<std::pair<int, size_t>> order;
    for (const BehaviourRecord& r : behaviours_) {
        if (!r.behaviour || r.object.expired())
            continue;
        order.emplace_back(r.behaviour->executionOrder, snapshot.size());
        snapshot.push_back(r);
    }
    // Lower executionOrder runs first and equal ones keep the order they were added in: orders 0,
    // -5, 0 run as second, first, third.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [ord, idx] : order) {
        // The lock skips a behaviour destroyed earlier in this pass and keeps the others alive
        // during their own call. The enabled state is also read only now, so an earlier behaviour
        // can switch off a later one.
        auto s = snapshot[idx].object.lock();
        if (!s)
            continue;
        Behaviour* b = snapshot[idx].behaviour;
        if (onlyEnabled && !(b->enabledNotified_))
            continue;
        fn(*b);
    }
}

void Engine::CompactBehaviours() {
    // Step does this after its passes, so no loop over behaviours_ is under way when records
    // shift.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [](const auto& r) { return r.object.expired(); }),
                      behaviours_.end());
}

// ---------------------------------------------------------------- frame

void Engine::Step(float dt) {
    ++frameCount_;
    deltaTime_ = dt;
    time_ += dt;
    input.BeginFrame(dt);
    if (!pendingLoads_.empty()) {
        // Moved out first, so a load requested while the scene is being built waits for the next
        // Step.
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        // Only the last request of a frame counts, as a later load replaces an earlier one.
        BuildScene(loads.back().first);
        // Replaced requests are finished too, so nobody waits forever: after loads of 1 and 2,
        // only 2 is built but both operations are done.
        for (auto& [idx, op] : loads) {
            op->progress = 1;
            op->isDone = true;
        }
    }
    services.web->Poll();
    resources.CompletePending();
    DeliverMessages();

    ForEachBehaviour([&](Behaviour& b) {
        if (b.started_)
            return;
        b.started_ = true;
        Guard(&b, "Start", [&] { b.Start(); });
    });
    ForEachBehaviour([&](Behaviour& b) {
        // A behaviour created during the Start pass was not in its snapshot, so it gets Start and
        // its first Update in the next Step.
        if (b.started_)
            Guard(&b, "Update", [&] { b.Update(); });
    });
    RunInvokes();
    ResumeRoutines(RoutineWait::Phase::AfterUpdate);

    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // Copied because Tick may add components and so reallocate the list. Those added are
        // ticked in this same loop, as the size is read again each time.
        const BehaviourRecord r = behaviours_[i];
        auto s = r.object.lock();
        if (s && r.ticked && r.component->gameObject().activeInHierarchy())
            Guard(nullptr, "Tick", [&] { r.ticked->Tick(dt); });
    }
    ForEachBehaviour([&](Behaviour& b) {
        if (b.started_)
            Guard(&b, "LateUpdate", [&] { b.LateUpdate(); });
    });
    if (onRender)
        onRender();
    // Comes after rendering, so routines waiting for the end of the frame can read the finished
    // picture.
    ResumeRoutines(RoutineWait::Phase::EndOfFrame);
    CarryOutDestroys();
    CompactBehaviours();
}

Texture Engine::ReadScreen(int x, int y, int width, int height) const {
    if (readPixels)
        return readPixels(x, y, width, height);
    // Without a reader hook the answer is a picture of the size asked for, negative sizes counting
    // as 0, with each fourth byte set to 255 for full opacity.
    Texture black(std::max(width, 0), std::max(height, 0));
    for (size_t i = 3; i < black.pixels.size(); i += 4)
        black.pixels[i] = 255;
    return black;
}

void Engine::Pause(bool paused) {
    ForEachBehaviour([&](Behaviour& b) {
        Guard(&b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
    });
}

// ---------------------------------------------------------------- messages

bool Engine::SendMessage(GameObject& go, const std::string& method, const Arg& arg) {
    bool any = false;
    // Weak references, because a called method may add or destroy components of this object.
    std::vector<std::weak_ptr<Object>> targets;
    for (const auto& c : go.components())
        if (c->asBehaviour())
            targets.push_back(c);
    for (auto& w : targets) {
        auto s = w.lock();
        auto* b = static_cast<Behaviour*>(s.get());
        if (!b || !b->HasMethod(method))
            continue;
        // Counts as received even when the method throws; Guard logs that separately.
        any = true;
        Guard(b, method.c_str(), [&] { b->CallMethod(method, arg); });
    }
    if (!any)
        log.Error("SendMessage " + method + " has no receiver on \"" + go.name() + "\"");
    return any;
}

bool Engine::HasReceiver(GameObject& go, const std::string& method) {
    for (const auto& c : go.components())
        if (Behaviour* b = c->asBehaviour(); b && b->HasMethod(method))
            return true;
    return false;
}

void Engine::QueueMessage(const std::string& objectName, const std::string& method,
                          std::optional<std::string> text) {
    // An absent text is sent as an empty Arg, while an empty string stays a string.
    messages_.push_back({objectName, method, text ? Arg(std::move(*text)) : Arg()});
}

void Engine::QueueMessage(const std::string& objectName, const std::string& method, int number) {
    messages_.push_back({objectName, method, number});
}

void Engine::DeliverMessages() {
    // Messages queued by a receiver go into the emptied list and are delivered in the next Step.
    auto pending = std::move(messages_);
    messages_.clear();
    for (auto& m : pending) {
        // The name is looked up at delivery, so the object may be created or activated after the
        // message was queued.
        Ref<GameObject> go = Find(m.object);
        if (!go) {
            log.Error("message " + m.method + ": no active object named \"" + m.object + "\"");
            continue;
        }
        SendMessage(*go, m.method, m.arg);
    }
}

// ---------------------------------------------------------------- routines

void Engine::StartRoutine(Behaviour& owner, Routine routine, const std::string& name) {
    // The record takes over the coroutine frame from here on. The routine runs at once up to its
    // first suspension, before this method returns.
    Routine::Handle h = routine.release();
    if (!h)
        return;
    RoutineRecord r{owner.weak_from_this(), &owner, name, h, nextRoutineId_++};
    routines_.push_back(r);
    ResumeOne(routines_.back());
}

bool Engine::ResumeOne(RoutineRecord& rec) {
    // Everything needed later is copied now, as rec may be moved by the resume. The id on running_
    // tells StopRecord not to destroy a frame that is still executing.
    Routine::Handle h = rec.handle;
    Behaviour* owner = rec.ownerPtr;
    std::string name = rec.name;
    long long id = rec.id;
    running_.push_back(id);
    h.resume();  // may start or stop other routines and so move rec
    running_.pop_back();
    // Records stay in the order of their ids, so a burst of routines finds its own at once.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const RoutineRecord& r, long long want) { return r.id < want; });
    // lower_bound gives the first id not below the one wanted, which may belong to another
    // routine.
    if (it != routines_.end() && it->id != id)
        it = routines_.end();
    // A cleared handle means StopRecord was called during the resume. The frame itself still
    // exists, so h can be used to read its promise and destroy it.
    bool stopped = it == routines_.end() || !it->handle;
    auto& p = h.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            log.Error(owner->TypeName() + "." + (name.empty() ? "routine" : name) + ": " +
                      e.what());
        } catch (...) {
            log.Error(owner->TypeName() + "." + (name.empty() ? "routine" : name) + ": failure");
        }
    }
    if (p.error || h.done() || stopped) {
        h.destroy();
        // Only the handle is cleared; erasing the record here would shift the indices
        // ResumeRoutines is walking.
        if (it != routines_.end())
            it->handle = {};
        return false;
    }
    return true;
}

void Engine::ResumeRoutines(RoutineWait::Phase phase) {
    ++resumePass_;
    // Walks by index because resumed routines may start others and reallocate the list.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord& r = routines_[i];
        if (!r.handle)
            continue;
        if (r.owner.expired()) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        RoutineWait& w = r.handle.promise().wait;
        if (w.phase != phase)
            continue;
        // Keeps a routine from resuming twice in one pass. An AfterUpdate wait stamped with frame
        // 7 is first considered in frame 8. End-of-frame waits compare passes, two to a Step: one
        // stamped 13 can go on in pass 14 of the same frame, one stamped 14 cannot.
        if (phase == RoutineWait::Phase::AfterUpdate ? w.frame >= frameCount_
                                                     : w.pass >= resumePass_)
            continue;
        bool ready = true;
        if (w.ready) {
            Behaviour* owner = r.ownerPtr;
            // Copied, and the record is reached through routines_[i] afterwards, because ready()
            // may start routines and leave r dangling.
            std::string name = r.name;
            bool threw =
                !Guard(owner, name.empty() ? "routine" : name.c_str(), [&] { ready = w.ready(); });
            // A condition that throws ends its routine.
            if (threw) {
                routines_[i].handle.destroy();
                routines_[i].handle = {};
                continue;
            }
        }
        if (ready)
            ResumeOne(routines_[i]);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineRecord& r) { return !r.handle; }),
                    routines_.end());
}

void Engine::StopRecord(RoutineRecord& r) {
    // A routine stopped from inside itself is destroyed once it has suspended.
    if (std::find(running_.begin(), running_.end(), r.id) == running_.end())
        r.handle.destroy();
    // The empty handle marks the record as stopped, for ResumeOne and for the sweep that erases
    // it.
    r.handle = {};
}

void Engine::StopRoutines(Behaviour& owner, const std::string& name) {
    // An empty name stops nothing; unnamed routines end through StopAllRoutines.
    for (auto& r : routines_)
        if (r.handle && r.ownerPtr == &owner && r.name == name && !name.empty())
            StopRecord(r);
}

void Engine::StopAllRoutines(Behaviour& owner) {
    for (auto& r : routines_)
        if (r.handle && r.ownerPtr == &owner)
            StopRecord(r);
}

bool Engine::IsRoutineRunning(const Behaviour& owner, const std::string& name) const {
    // A stopped routine may still have a record until the next sweep, so the handle is checked as
    // well.
    return std::any_of(routines_.begin(), routines_.end(), [&](const RoutineRecord& r) {
        return r.handle && r.ownerPtr == &owner && r.name == name;
    });
}

void Engine::InvokeLater(Behaviour& owner, const std::string& method, float delay) {
    // Measured on the engine's own clock, which moves only in Step: at time 3, a delay of 0.5
    // falls due in the first Step to reach 3.5.
    invokes_.push_back({owner.weak_from_this(), method, time_ + delay});
}

void Engine::CancelInvoke(Behaviour& owner, const std::string& method) {
    // An empty method name cancels all of the owner's waiting calls.
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const InvokeRecord& r) {
                                      return r.owner.lock().get() == &owner &&
                                             (method.empty() || r.method == method);
                                  }),
                   invokes_.end());
}

bool Engine::IsInvoking(const Behaviour& owner, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeRecord& r) {
        return r.owner.lock().get() == &owner && r.method == method;
    });
}

void Engine::RunInvokes() {
    std::vector<InvokeRecord> due;
    std::vector<InvokeRecord> keep;
    for (auto& r : invokes_)
        (r.due <= time_ ? due : keep).push_back(r);
    // Put back before the calls run, so a method that invokes itself again with no delay runs once
    // per Step instead of looping here.
    invokes_ = std::move(keep);
    for (auto& r : due) {
        auto s = r.owner.lock();
        auto* b = static_cast<Behaviour*>(s.get());
        if (!b)
            continue;
        Guard(b, r.method.c_str(), [&] {
            // Turns an unknown method name into an exception, so Guard logs it with the
            // behaviour's type.
            if (!b->CallMethod(r.method))
                throw MissingReference("no method named \"" + r.method + "\"");
        });
    }
}

}  // namespace engine
