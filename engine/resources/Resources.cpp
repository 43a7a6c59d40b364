#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Material.h"
#include "engine/resources/TextAsset.h"

namespace engine {

namespace fs = std::filesystem;

std::shared_ptr<Asset> ResourceCache::Load(const std::string& path) {
    if (path.empty() || path.find("..") != std::string::npos)
        return nullptr;
    auto it = cache_.find(path);
    if (it != cache_.end())
        return it->second;
    std::shared_ptr<Asset> a;
    auto f = factories_.find(path);
    if (f != factories_.end())
        a = f->second();
    else
        a = LoadFromFolder(path);
    if (!a)
        return nullptr;
    if (a->name.empty())
        a->name = fs::path(path).filename().string();
    cache_[path] = a;
    return a;
}

ResourceRequestPtr ResourceCache::LoadAsync(const std::string& path) {
    auto r = std::make_shared<ResourceRequest>();
    r->path = path;
    pending_.push_back(r);
    return r;
}

void ResourceCache::CompletePending() {
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& r : now) {
        r->asset = Load(r->path);
        r->isDone = true;
    }
}

void ResourceCache::UnloadUnused() {
    for (auto it = cache_.begin(); it != cache_.end();)
        it = it->second.use_count() == 1 ? cache_.erase(it) : std::next(it);
}

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Color ColorFrom(const nlohmann::json& j) {
    if (!j.is_array() || j.size() < 3)
        return Color::white();
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() > 3 ? j[3].get<float>() : 1.0f};
}

}  // namespace

std::shared_ptr<Asset> ResourceCache::LoadFromFolder(const std::string& path) {
    if (root_.empty())
        return nullptr;
    fs::path base = fs::path(root_) / path;
    std::string name = base.filename().string();
    for (const char* ext : {".png", ".jpg"}) {
        fs::path p = base;
        p += ext;
        if (!fs::is_regular_file(p))
            continue;
        auto img = DecodeImageFile(p.string());
        if (!img)
            return nullptr;
        auto t = std::make_shared<Texture>(std::move(*img));
        t->name = name;
        return t;
    }
    fs::path matPath = base;
    matPath += ".mat";
    if (fs::is_regular_file(matPath)) {
        auto j = nlohmann::json::parse(ReadFile(matPath), nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return nullptr;
        auto m = std::make_shared<Material>(name);
        if (j.contains("shader") && j["shader"].is_string())
            m->shader = j["shader"].get<std::string>();
        if (j.contains("color"))
            m->setColor(ColorFrom(j["color"]));
        if (j.contains("colors") && j["colors"].is_object())
            for (auto& [k, v] : j["colors"].items())
                m->SetColor(k, ColorFrom(v));
        if (j.contains("textures") && j["textures"].is_object())
            for (auto& [k, v] : j["textures"].items())
                m->SetTexture(k, v.is_string() ? Load<Texture>(v.get<std::string>()) : nullptr);
        return m;
    }
    for (const char* ext : {".txt", ".xml"}) {
        fs::path p = base;
        p += ext;
        if (!fs::is_regular_file(p))
            continue;
        auto t = std::make_shared<TextAsset>();
        t->name = name;
        t->text = ReadFile(p);
        return t;
    }
    return nullptr;
}

}  // namespace engine
