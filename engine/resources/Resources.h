#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture.h"

namespace engine {

// A resource load that finishes at the start of a later frame.
struct ResourceRequest {
    std::string path;
    bool isDone = false;
    std::shared_ptr<Asset> asset;  // null when missing
};
using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;
inline WaitUntil operator co_await(const ResourceRequestPtr& r) {
    return WaitUntil([r] { return r->isDone; });
}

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
    // Loads at the start of the next frame.
    ResourceRequestPtr LoadAsync(const std::string& path);
    // Every picture of the resources folder whose path begins with the prefix ("Folder/" or
    // "Folder/name"), loaded as Load would, those not cached yet decoded on several threads;
    // in path order. The caller holds them so that UnloadUnused keeps them.
    std::vector<std::shared_ptr<Texture>> LoadTextures(const std::string& prefix);
    // Finishes the loads asked for so far; the engine calls it once a frame.
    void CompletePending();
    // Drops every cached asset nobody else holds.
    void UnloadUnused();
    size_t cachedCount() const { return cache_.size(); }

  private:
    std::shared_ptr<Asset> LoadFromFolder(const std::string& path);
    std::string root_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Asset>> cache_;
    std::vector<ResourceRequestPtr> pending_;
};

}  // namespace engine
