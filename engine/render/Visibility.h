#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Engine;

// What one object drew in a frame, in screen pixels from the bottom-left corner.
struct ObjectPixels {
    Ref<GameObject> object;
    // "/Root/Child" when the frame was drawn.
    std::string path;
    // The projected bounds of what it draws, not clipped to the screen: columns x0 to x1 - 1
    // and rows y0 to y1 - 1.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Pixels its meshes and texts cover, before the depth test (for each camera and each face
    // over a pixel).
    std::uint64_t drawn = 0;
    // Pixels it shows in the final image.
    std::uint64_t visible = 0;
};

// What a drawn frame shows: every object that drew something, and which object each pixel
// shows. Taken from a renderer after it drew (SoftwareRenderer::Probe) or with ProbeScreen.
class Visibility {
  public:
    Visibility() = default;
    // The objects in scene order, and for each pixel (rows from the bottom) the index of its
    // object plus one, 0 for none.
    Visibility(std::vector<ObjectPixels> objects, int width, int height,
               std::vector<std::uint32_t> pixels);

    // Objects that drew something, in scene order.
    const std::vector<ObjectPixels>& objects() const { return objects_; }
    // The object with that path ("/A/B") or, failing that, the first with that name; null
    // when it drew nothing.
    const ObjectPixels* Find(const std::string& pathOrName) const;
    const ObjectPixels* Of(const GameObject& go) const;
    // It shows at least one pixel.
    bool IsVisible(const std::string& pathOrName) const;
    // The object whose pixel shows there, or null (nothing drawn, or off the screen).
    const ObjectPixels* At(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }

    // {path: {"rect": [x0, y0, x1, y1], "drawn": N, "visible": N}}; objects that share a
    // path get " #2", " #3" ... after it in scene order.
    nlohmann::json ToJson() const;

  private:
    std::vector<ObjectPixels> objects_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Draws the engine's screen as it stands with a software renderer of its own and returns
// what it shows.
Visibility ProbeScreen(Engine& engine);

}  // namespace engine
