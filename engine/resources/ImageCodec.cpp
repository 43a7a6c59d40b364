#include "engine/resources/ImageCodec.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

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
    t.opaque = true;
    for (size_t i = 3; i < t.pixels.size() && t.opaque; i += 4)
        t.opaque = t.pixels[i] == 255;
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

namespace {

// libpng reports errors by a long jump back here; only plain data lives between the jump and
// its landing.
bool WritePng(png_structp png, png_infop info, const Texture& t, bool alpha, png_bytep* rows,
              std::vector<std::uint8_t>* out) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(
        png, out,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(t.width), static_cast<png_uint_32>(t.height),
                 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast settings: a photo is encoded within one frame. The "up" filter suits rendered
    // pictures, whose rows mostly repeat the one above.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    // Without alpha libpng drops every fourth byte as it reads the rows: no copy of the picture.
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& t, bool alpha) {
    std::vector<std::uint8_t> out;
    if (t.width <= 0 || t.height <= 0)
        return out;
    // The file's first row is the picture's top one.
    std::vector<png_bytep> rows(static_cast<size_t>(t.height));
    const size_t stride = static_cast<size_t>(t.width) * 4;
    auto* base = const_cast<std::uint8_t*>(t.pixels.data());
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r] = base + (rows.size() - 1 - r) * stride;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) {
        if (!WritePng(png, info, t, alpha, rows.data(), &out))
            out.clear();
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace engine
