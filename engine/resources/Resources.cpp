/*
 * Turns resource paths into shared assets, looking in the cache first, then among the registered
 * factories, then in files under the root folder. Queued requests and the textures a material
 * names go through the same Load. LoadTextures decodes pictures on several threads, but the
 * calling thread alone touches the cache.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Material.h"
#include "engine/resources/TextAsset.h"

namespace engine {

namespace fs = std::filesystem;

std::shared_ptr<Asset> ResourceCache::Load(const std::string& path) {
    // The test is on the raw text, so a name such as "a..b" is refused too, even when registered.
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
    // A failure is not cached, so a later call looks for the path again.
    if (!a)
        return nullptr;
    // Names an asset that a factory left unnamed; "GenTextures/TeksturaA05" gives "TeksturaA05".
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
    // The queue is moved out first, so a LoadAsync made by a factory during the loop joins the
    // next round and cannot disturb this iteration.
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& r : now) {
        r->asset = Load(r->path);
        // Set even when the load failed; a waiter must then check the asset for null.
        r->isDone = true;
    }
}

void ResourceCache::UnloadUnused() {
    // A count of 1 means the cache is the sole holder. This is one pass in path order: a texture
    // "A" held by a dropped material "B" was already passed over and goes at the next call.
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
    // Anything but an array of three or more gives white; [1, 0, 0] gives opaque red.
    if (!j.is_array() || j.size() < 3)
        return Color::white();
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() > 3 ? j[3].get<float>() : 1.0f};
}

// The picture file a resource path names, the PNG before the JPEG.
std::optional<fs::path> PictureFile(const fs::path& base) {
    for (const char* ext : {".png", ".jpg"}) {
        fs::path p = base;
        // Appends instead of replacing an extension, so "a.b" becomes "a.b.png".
        p += ext;
        if (fs::is_regular_file(p))
            return p;
    }
    return std::nullopt;
}

std::shared_ptr<Texture> TextureFrom(std::optional<Texture> picture, const std::string& name) {
    if (!picture)
        return nullptr;
    auto t = std::make_shared<Texture>(std::move(*picture));
    t->name = name;
    return t;
}

}  // namespace

std::vector<std::shared_ptr<Texture>> ResourceCache::LoadTextures(const std::string& prefix) {
    std::vector<std::shared_ptr<Texture>> out;
    if (root_.empty() || prefix.find("..") != std::string::npos)
        return out;
    // "Folder/na" splits into the folder "Folder/" and the start "na"; without a slash the root
    // itself is scanned.
    const size_t slash = prefix.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : prefix.substr(0, slash + 1);
    const std::string start = prefix.substr(folder.size());
    // With the error code a missing folder yields no entries instead of throwing.
    std::error_code error;
    // The set gives path order and merges X.png and X.jpg into one path.
    std::set<std::string> paths;
    for (const auto& entry : fs::directory_iterator(fs::path(root_) / folder, error)) {
        const fs::path& file = entry.path();
        const std::string stem = file.stem().string();
        if ((file.extension() == ".png" || file.extension() == ".jpg") &&
            stem.compare(0, start.size(), start) == 0)
            paths.insert(folder + stem);
    }
    // Those that Load would decode from a file now are decoded side by side first.
    std::vector<std::string> fresh;
    std::vector<fs::path> files;
    for (const std::string& path : paths)
        if (!cache_.count(path) && !factories_.count(path))
            if (auto picture = PictureFile(fs::path(root_) / path)) {
                fresh.push_back(path);
                files.push_back(*picture);
            }
    // Sized before the threads start: each index is handed out once by the atomic counter, so each
    // slot has one writer and needs no lock.
    std::vector<std::optional<Texture>> decoded(files.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++)
            decoded[i] = DecodeImageFile(files[i].string());
    };
    // One helper per eight files, leaving a core for this thread: 20 files on 4 cores give 2
    // helpers, under 8 files none. An unknown core count, reported as 0, also gives none.
    const size_t helpers =
        std::min<size_t>(files.size() / 8, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::min<size_t>(helpers, 7); ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    for (size_t i = 0; i < fresh.size(); ++i)
        if (auto t = TextureFrom(std::move(decoded[i]), fs::path(fresh[i]).filename().string()))
            cache_[fresh[i]] = t;
    // Load also brings in the cached and registered paths; those that are not textures are left
    // out.
    for (const std::string& path : paths)
        if (auto t = Load<Texture>(path))
            out.push_back(t);
    return out;
}

std::shared_ptr<Asset> ResourceCache::LoadFromFolder(const std::string& path) {
    if (root_.empty())
        return nullptr;
    fs::path base = fs::path(root_) / path;
    std::string name = base.filename().string();
    // A picture file wins over the other kinds, and one that does not decode gives null without
    // trying them.
    if (auto picture = PictureFile(base))
        return TextureFrom(DecodeImageFile(picture->string()), name);
    fs::path matPath = base;
    matPath += ".mat";
    if (fs::is_regular_file(matPath)) {
        // Parsing without exceptions: bad JSON comes back as a discarded value.
        auto j = nlohmann::json::parse(ReadFile(matPath), nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return nullptr;
        auto m = std::make_shared<Material>(name);
        if (j.contains("shader") && j["shader"].is_string())
            m->shader = j["shader"].get<std::string>();
        if (j.contains("color"))
            m->setColor(ColorFrom(j["color"]));
        // Applied after "color", so a "_Color" entry here wins.
        if (j.contains("colors") && j["colors"].is_object())
            for (auto& [k, v] : j["colors"].items())
                m->SetColor(k, ColorFrom(v));
        // A texture that is missing or not given as a string is still declared, as null, so
        // HasProperty finds it.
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
