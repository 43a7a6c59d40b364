#pragma once

// Small pictures of the game's items drawn by the engine's software renderer from the same
// shapes and materials the game shows, for list icons and button pictures.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"

namespace tools {

// One shape to draw, with its materials, placed in the studio's space.
struct Piece {
    engine::MeshPtr mesh;
    std::vector<engine::MaterialPtr> materials;
    engine::Vector3 position{};
    engine::Vector3 scale{1, 1, 1};
};

// How the studio looks at the pieces: turned about y by `yaw` and tipped by `pitch` degrees,
// and framing the box [min, max] of the pieces' space (empty: the pieces' own bounds).
struct View {
    float yaw = 0, pitch = 0;
    engine::Vector3 min{}, max{};
    // Room left round the framed box, as a share of the picture.
    float margin = 0.08f;
    engine::Color background = engine::Color::clear();
};

class IconStudio {
  public:
    // Loads resources from the folder the art is written to.
    explicit IconStudio(const std::string& resourcesRoot);

    // Light for lit materials: a sun turned by `euler` and the ambient light.
    void Light(const engine::Vector3& euler, float intensity, const engine::Color& ambient);

    engine::MaterialPtr Material(const std::string& path);
    engine::TexturePtr Picture(const std::string& path);

    // The pieces drawn into a size x size picture, smoothed by drawing them larger first.
    engine::Texture Render(const std::vector<Piece>& pieces, const View& view, int size);

  private:
    engine::Engine engine_;
    std::vector<Piece> pieces_;
    View view_;
    engine::Vector3 sunEuler_{};
    float sunIntensity_ = 0;
    engine::Color ambient_ = engine::Color::white();
};

// Copies a picture into a rectangle of a larger one whose corner is (x, y).
void Blit(const engine::Texture& from, engine::Texture& into, int x, int y);
// Lays a picture over a larger one at (x, y) by its alpha.
void Over(const engine::Texture& top, engine::Texture& into, int x, int y);
// A picture scaled to w x h by averaging (smaller) or nearest texels (larger).
engine::Texture Resized(const engine::Texture& from, int w, int h);

}  // namespace tools
