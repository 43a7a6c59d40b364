#pragma once

#include <memory>
#include <vector>

#include "engine/components/Bounds.h"
#include "engine/geometry/Mesh.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh of its object with a list of materials.
class Renderer final : public ClonedComponent<Renderer> {
  public:
    Renderer() = default;
    // A clone shares the materials but owns none of them, so its first material() copies.
    Renderer(const Renderer& o);

    // Drawn only when enabled.
    bool enabled = true;
    // The materials as assigned, one a slot; may hold shared resources.
    std::vector<MaterialPtr> sharedMaterials;
    // The shape drawn, one sub-mesh a material slot; null draws nothing.
    MeshPtr mesh = Mesh::Quad();

    // Slot 0, or null.
    MaterialPtr sharedMaterial() const;
    // Puts the material into slot 0 as assigned (shared, not owned).
    void setSharedMaterial(MaterialPtr m);

    // This renderer's own copy of slot 0, made at first use and named "<name> (Instance)";
    // null when slot 0 is empty.
    MaterialPtr material();
    // Puts the material into slot 0 as this renderer's own, without copying.
    void setMaterial(MaterialPtr m);
    // Every slot as this renderer's own copy, copying the slots not yet copied.
    std::vector<MaterialPtr> materials();
    // Replaces all slots; the given materials count as this renderer's own.
    void setMaterials(std::vector<MaterialPtr> ms);

    // World axis-aligned box around the mesh under the object's world matrix.
    Bounds bounds() const;

  private:
    MaterialPtr Instantiate(size_t slot);
    // Which slot holds a material this renderer made or was given as its own.
    std::vector<std::weak_ptr<Material>> owned_;
};

}  // namespace engine
