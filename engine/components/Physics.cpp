#include "engine/components/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Entry distance of a world ray (unit direction) into the collider's box, or none. The box is
// tested in its local space: an affine map keeps the ray parameter, so local t is world
// distance.
std::optional<float> EntryDistance(const BoxCollider& box, const Vector3& origin,
                                   const Vector3& dir) {
    Matrix4x4 toLocal = box.transform().worldToLocalMatrix();
    if (toLocal.m[3][3] == 0)
        return std::nullopt;  // a zero scale leaves nothing to hit
    Vector3 o = toLocal.MultiplyPoint(origin);
    Vector3 d = toLocal.MultiplyVector(dir);
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int a = 0; a < 3; ++a) {
        float half = std::fabs(box.size[a]) * 0.5f;
        float lo = box.center[a] - half, hi = box.center[a] + half;
        if (d[a] == 0) {
            if (o[a] < lo || o[a] > hi)
                return std::nullopt;
            continue;
        }
        float t1 = (lo - o[a]) / d[a], t2 = (hi - o[a]) / d[a];
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    // Entered behind the origin: the box is behind the ray or holds its origin.
    if (enter > exit || enter < 0)
        return std::nullopt;
    return enter;
}

// Every enabled collider on an object active in the hierarchy, with its entry distance, in the
// order Engine::ForEachObject visits the objects. An inactive object hides its whole subtree,
// so the walk skips it instead of asking each descendant; nothing is copied on the way, as a
// ray cast changes nothing.
template <class Fn>
void ForEachEntry(const Transform& t, const Vector3& origin, const Vector3& dir, Fn& fn) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf())
        return;
    for (const auto& c : go.components())
        if (auto* box = GameObject::As<BoxCollider>(*c); box && box->enabled)
            if (auto d = EntryDistance(*box, origin, dir))
                fn(*box, *d);
    for (const Transform* child : t.children())
        ForEachEntry(*child, origin, dir, fn);
}

template <class Fn>
void ForEachEntry(const Ray& ray, const Vector3& dir, Fn&& fn) {
    const Engine& e = Engine::current();
    for (const Scene* s : {e.activeScene(), &e.persistentScene()})
        if (s)
            for (const Transform* root : s->roots())
                ForEachEntry(*root, ray.origin, dir, fn);
}

RaycastHit HitOf(BoxCollider& box, const Ray& ray, const Vector3& dir, float t) {
    return {RefTo(box), RefTo(box.transform()), ray.origin + dir * t, t};
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray) {
    std::vector<RaycastHit> hits;
    Vector3 dir = ray.direction.normalized();
    if (dir == Vector3::zero())
        return hits;
    ForEachEntry(ray, dir,
                 [&](BoxCollider& box, float t) { hits.push_back(HitOf(box, ray, dir, t)); });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit) {
    Vector3 dir = ray.direction.normalized();
    if (dir == Vector3::zero())
        return false;
    // The first of the nearest, as the stable sort of RaycastAll puts it in front.
    BoxCollider* nearest = nullptr;
    float best = 0;
    ForEachEntry(ray, dir, [&](BoxCollider& box, float t) {
        if (!nearest || t < best) {
            nearest = &box;
            best = t;
        }
    });
    if (!nearest)
        return false;
    hit = HitOf(*nearest, ray, dir, best);
    return true;
}

}  // namespace engine
