// The probe of a drawn frame: which objects show, where, and how much of each.
#include "engine/render/Visibility.h"

#include <map>

#include "engine/render/SoftwareRenderer.h"

namespace engine {

Visibility::Visibility(std::vector<ObjectPixels> objects, int width, int height,
                       std::vector<std::uint32_t> pixels)
    : objects_(std::move(objects)), width_(width), height_(height), pixels_(std::move(pixels)) {}

// Full paths are tried over the whole list before names, so an exact path wins even when an
// earlier object bears that name. The pointer leads into objects_ and lives no longer than this
// Visibility.
const ObjectPixels* Visibility::Find(const std::string& pathOrName) const {
    for (const ObjectPixels& o : objects_)
        if (o.path == pathOrName)
            return &o;
    for (const ObjectPixels& o : objects_) {
        size_t slash = o.path.rfind('/');
        // For "/A/B" the slash is at 2 and the comparison starts at 3, with "B". Without a slash
        // rfind gives npos, and adding one wraps to 0, so the whole path is compared.
        if (o.path.compare(slash + 1, std::string::npos, pathOrName) == 0)
            return &o;
    }
    return nullptr;
}

const ObjectPixels* Visibility::Of(const GameObject& go) const {
    for (const ObjectPixels& o : objects_)
        if (o.object.get() == &go)
            return &o;
    return nullptr;
}

bool Visibility::IsVisible(const std::string& pathOrName) const {
    const ObjectPixels* o = Find(pathOrName);
    return o && o->visible > 0;
}

const ObjectPixels* Visibility::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return nullptr;
    std::uint32_t index = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + x];
    // With three objects, a pixel of 3 means objects_[2], while 0 and 4 both give null.
    return index == 0 || index > objects_.size() ? nullptr : &objects_[index - 1];
}

nlohmann::json Visibility::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    std::map<std::string, int> seen;
    for (const ObjectPixels& o : objects_) {
        int n = ++seen[o.path];
        std::string key = n == 1 ? o.path : o.path + " #" + std::to_string(n);
        out[key] = {{"rect", {o.x0, o.y0, o.x1, o.y1}}, {"drawn", o.drawn}, {"visible", o.visible}};
    }
    return out;
}

Visibility ProbeScreen(Engine& engine) {
    SoftwareRenderer renderer(engine);
    // Drawing comes first because Probe reports on the frame this renderer has drawn.
    renderer.Render();
    return renderer.Probe();
}

}  // namespace engine
