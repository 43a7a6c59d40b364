#include "engine/resources/ImageCodec.h"

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

std::optional<Texture> DecodeImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return std::nullopt;
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data)
        return std::nullopt;
    Texture t(w, h);
    std::memcpy(t.pixels.data(), data, t.pixels.size());
    stbi_image_free(data);
    return t;
}

std::optional<Texture> DecodeImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return DecodeImage(bytes);
}

std::vector<std::uint8_t> EncodePng(const Texture& t, bool alpha) {
    std::vector<std::uint8_t> out;
    if (t.width <= 0 || t.height <= 0)
        return out;
    const int channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> rgb;
    if (!alpha) {
        rgb.reserve(t.pixels.size() / 4 * 3);
        for (size_t i = 0; i + 3 < t.pixels.size(); i += 4)
            rgb.insert(rgb.end(), t.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                       t.pixels.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(ctx);
            auto* p = static_cast<std::uint8_t*>(data);
            o->insert(o->end(), p, p + size);
        },
        &out, t.width, t.height, channels, alpha ? t.pixels.data() : rgb.data(),
        t.width * channels);
    return out;
}

}  // namespace engine
