/*
 * Keeps ownership, the parent and child links and the root lists in step while objects are
 * created, moved between parents or scenes, and destroyed. A scene's map owns its objects, whereas
 * root and child lists hold plain pointers, so an object has to leave its list before it is
 * released. Changing parent is DetachFromParent followed by AttachTo; in between, the transform is
 * in no list. The host hears of added components, activity changes and releases.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
    transform_ = std::make_shared<Transform>();
    // Linked by hand, not through Attach, so the host gets no OnComponentAdded for the transform,
    // and it is the first component.
    transform_->gameObject_ = this;
    components_.push_back(transform_);
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_.get(); t; t = t->parent_)
        if (!t->gameObject().active_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    // Sent even when an inactive ancestor means the effective state stays the same.
    scene_->host().OnActiveChanged(*this);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    // The owner is set before the host is told, so the host can already ask the component for its
    // object.
    c->gameObject_ = this;
    components_.push_back(c);
    scene_->host().OnComponentAdded(*this, *c);
}

std::vector<Transform*>& GameObject::SceneRoots() const {
    return scene_->roots_;
}

void GameObject::DetachFromParent() {
    Transform* p = transform_->parent_;
    auto& list = p ? p->children_ : scene_->roots_;
    list.erase(std::remove(list.begin(), list.end(), transform_.get()), list.end());
    transform_->parent_ = nullptr;
    transform_->MarkDirty();
}

void GameObject::AttachTo(Transform* parent) {
    bool wasActive = activeInHierarchy();
    if (parent) {
        Scene& target = parent->gameObject().scene();
        // A parent in another scene first pulls the whole subtree across; a null parent leaves it
        // in its present scene.
        if (&target != scene_)
            MoveToScene(target);
        parent->children_.push_back(transform_.get());
        transform_->parent_ = parent;
    } else {
        scene_->roots_.push_back(transform_.get());
    }
    transform_->MarkDirty();
    if (wasActive != activeInHierarchy())
        scene_->host().OnActiveChanged(*this);
}

void GameObject::MoveToScene(Scene& target) {
    std::vector<GameObject*> subtree{this};
    // Walked by index because the vector grows inside the loop, which would invalidate iterators.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_->children_)
            subtree.push_back(&c->gameObject());
    for (GameObject* g : subtree) {
        // The old scene_ locates the owning map, so this comes before it is changed. Moving the
        // map node keeps the object alive throughout.
        auto node = g->scene_->objects_.extract(g);
        g->scene_ = &target;
        target.objects_.insert(std::move(node));
    }
}

std::string GameObject::path() const {
    std::string p;
    for (const Transform* t = transform_.get(); t; t = t->parent_)
        p = "/" + t->name() + p;
    return p;
}

Scene::Scene(SceneHost& host, std::string name, int buildIndex)
    : host_(&host), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(const std::string& name, Transform* parent) {
    auto go = std::make_shared<GameObject>(*this, name);
    GameObject& ref = *go;
    objects_[go.get()] = go;
    ref.AttachTo(parent);
    return ref;
}

void Scene::DestroyNow(GameObject& go) {
    std::vector<GameObject*> subtree{&go};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_->children_)
            subtree.push_back(&c->gameObject());
    // The host releases every object while the links of the subtree are still whole.
    for (GameObject* g : subtree)
        host_->ReleaseObject(*g);
    go.DetachFromParent();
    // Keep them alive until all are unlinked, then let the handles expire.
    std::vector<std::shared_ptr<GameObject>> owned;
    for (GameObject* g : subtree) {
        auto& objs = g->scene_->objects_;
        auto it = objs.find(g);
        if (it == objs.end())
            continue;
        owned.push_back(std::move(it->second));
        objs.erase(it);
    }
}

void Scene::DestroyAll() {
    // The list is read afresh on each pass, because DestroyNow takes the root out of it.
    while (!roots_.empty())
        DestroyNow(roots_.back()->gameObject());
}

}  // namespace engine
