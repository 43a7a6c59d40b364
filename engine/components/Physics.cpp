#include "engine/components/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"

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

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray) {
    std::vector<RaycastHit> hits;
    Vector3 dir = ray.direction.normalized();
    if (dir == Vector3::zero())
        return hits;
    Engine::current().ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy())
            return;
        for (const Ref<BoxCollider>& c : go.GetComponents<BoxCollider>()) {
            if (!c->enabled)
                continue;
            if (auto t = EntryDistance(*c, ray.origin, dir))
                hits.push_back({c, RefTo(go.transform()), ray.origin + dir * *t, *t});
        }
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit) {
    std::vector<RaycastHit> hits = RaycastAll(ray);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
