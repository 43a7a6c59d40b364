/*
 * Hands out materials either shared, as assigned, or private to one renderer, and measures the
 * mesh in world space. sharedMaterials holds what each slot draws with, while owned_ remembers by
 * weak pointer which of those this renderer may treat as its own. material() and materials() go
 * through Instantiate, which swaps a shared material for a copy.
 */
#include "engine/components/Renderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

Renderer::Renderer(const Renderer& o)
    : ClonedComponent<Renderer>(o),
      enabled(o.enabled),
      sharedMaterials(o.sharedMaterials),
      mesh(o.mesh) {}

MaterialPtr Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void Renderer::setSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty())
        sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
}

MaterialPtr Renderer::Instantiate(size_t slot) {
    MaterialPtr& m = sharedMaterials[slot];
    if (!m)
        return nullptr;
    // Slots added to sharedMaterials directly get an empty entry here, which never equals the
    // non-null m and so leads to a copy.
    if (owned_.size() < sharedMaterials.size())
        owned_.resize(sharedMaterials.size());
    // Still ours only while the slot holds the very material we made or were given.
    if (owned_[slot].lock() == m)
        return m;
    auto copy = std::make_shared<Material>(*m);
    copy->name = m->name + " (Instance)";
    // m refers into sharedMaterials, so this puts the copy into the slot itself.
    m = copy;
    owned_[slot] = copy;
    return copy;
}

MaterialPtr Renderer::material() {
    if (sharedMaterials.empty())
        return nullptr;
    return Instantiate(0);
}

void Renderer::setMaterial(MaterialPtr m) {
    setSharedMaterial(std::move(m));
    if (owned_.empty())
        owned_.resize(1);
    owned_[0] = sharedMaterials[0];
}

std::vector<MaterialPtr> Renderer::materials() {
    std::vector<MaterialPtr> out;
    out.reserve(sharedMaterials.size());
    for (size_t i = 0; i < sharedMaterials.size(); ++i)
        out.push_back(Instantiate(i));
    return out;
}

void Renderer::setMaterials(std::vector<MaterialPtr> ms) {
    sharedMaterials = std::move(ms);
    owned_.assign(sharedMaterials.begin(), sharedMaterials.end());
}

Bounds Renderer::bounds() const {
    Vector3 lo0 = mesh ? mesh->boundsMin : Vector3{}, hi0 = mesh ? mesh->boundsMax : Vector3{};
    Matrix4x4 world = transform().localToWorldMatrix();
    Vector3 lo, hi;
    // Bits 0, 1 and 2 choose the high x, y and z: corner 5 is high x, low y, high z. Under
    // rotation any of the eight can be an extreme.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 local{corner & 1 ? hi0.x : lo0.x, corner & 2 ? hi0.y : lo0.y,
                      corner & 4 ? hi0.z : lo0.z};
        Vector3 p = world.MultiplyPoint(local);
        for (int a = 0; a < 3; ++a) {
            lo[a] = corner == 0 ? p[a] : std::min(lo[a], p[a]);
            hi[a] = corner == 0 ? p[a] : std::max(hi[a], p[a]);
        }
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
