#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/resources/Asset.h"

namespace engine {

// Resources by path ("GenTextures/TeksturaA05"), loaded once and shared. Assets come from
// registrations in code first, then from the resources folder.
class ResourceCache {
  public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    // The folder whose files are the resources: "X.png"/"X.jpg" textures, "X.mat" materials,
    // "X.txt"/"X.xml" texts.
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    // An asset made in code under a path; made on first load.
    void Register(const std::string& path, Factory factory) {
        factories_[path] = std::move(factory);
    }

    std::shared_ptr<Asset> Load(const std::string& path);
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // Drops every cached asset nobody else holds.
    void UnloadUnused();
    size_t cachedCount() const { return cache_.size(); }

  private:
    std::shared_ptr<Asset> LoadFromFolder(const std::string& path);
    std::string root_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
