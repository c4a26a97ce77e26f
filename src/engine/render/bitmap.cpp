#include "engine/render/bitmap.h"

#include <cairo.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr std::uint32_t kAlpha = 0xff000000;
static_assert(std::endian::native == std::endian::little, "pixels are read as words of blue, green, red, alpha");

CairoSurface SurfaceOver(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
            &cairo_surface_destroy};
}

std::uint32_t ScaleColour(std::uint32_t pixel, std::uint32_t times, std::uint32_t over) {
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xff) * times / over, 255u) << shift; };
    return (pixel & kAlpha) | channel(16) | channel(8) | channel(0);
}

Bitmap Premultiplied(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel = ScaleColour(pixel, pixel >> 24, 255);
    return bitmap;
}

// Transparent pixels at a shape's edge take its colour, or smoothing would mix in black.
void Unpremultiply(Bitmap& bitmap) {
    std::uint32_t* pixels = bitmap.pixels.data();
    const int count = bitmap.width * bitmap.height;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t alpha = pixels[i] >> 24;
        if (alpha == 0 || alpha == 255) continue;
        pixels[i] = ScaleColour(pixels[i], 255, alpha);
        for (const int neighbour : {i - 1, i + 1, i - bitmap.width, i + bitmap.width}) {
            if (neighbour >= 0 && neighbour < count && pixels[neighbour] == 0) pixels[neighbour] = pixels[i] & ~kAlpha;
        }
    }
}

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngEnd{"\0\0\0\0IEND\xae\x42\x60\x82", 12};  // The last chunk, always the same.

bool IsPng(std::string_view bytes) {
    return bytes.starts_with(kPngStart);
}

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8\xff");
}

bool FitsTheCap(std::uint32_t width, std::uint32_t height) {
    constexpr auto kLargest = static_cast<std::uint32_t>(Bitmap::kLargestSide);
    return width > 0 && height > 0 && width <= kLargest && height <= kLargest;
}

// libpng's simplified reader stops at the end of the bytes and gives pixels without premultiplied alpha.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    if (!bytes.ends_with(kPngEnd)) return std::nullopt;  // libpng would take a file that was cut short there.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, &png_image_free);
    if (!FitsTheCap(image.width, image.height)) return std::nullopt;

    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB, read as words on a little-endian machine.
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint32_t>(static_cast<std::size_t>(image.width) * image.height)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf bail;
};

// Nothing that needs destroying may be made between the setjmp and the end: the jump from libjpeg skips it.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, Bitmap& bitmap) {
    auto& errors = *reinterpret_cast<JpegErrors*>(jpeg.err);
    if (setjmp(errors.bail)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK || !FitsTheCap(jpeg.image_width, jpeg.image_height))
        return false;
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    bitmap.width = static_cast<int>(jpeg.output_width);
    bitmap.height = static_cast<int>(jpeg.output_height);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(bitmap.pixels.data() + std::size_t{jpeg.output_scanline} * bitmap.width);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    // A damaged or cut-off file is decoded with grey filling the gaps; that is no picture.
    return errors.manager.num_warnings == 0;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->bail, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    Bitmap bitmap;
    const bool read = ReadJpeg(jpeg, bytes, bitmap);
    jpeg_destroy_decompress(&jpeg);
    if (!read) return std::nullopt;
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Paint(int width, int height, const std::function<void(_cairo*)>& paint) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    {
        const CairoSurface surface = SurfaceOver(bitmap);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), &cairo_destroy);
        paint(cairo.get());
        cairo_surface_flush(surface.get());
    }
    Unpremultiply(bitmap);
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    return std::nullopt;
}

std::string Bitmap::EncodePng() const {
    Bitmap source = Premultiplied(*this);
    std::string png;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOver(source).get(), append, &png);
    return png;
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
    Bitmap source = Premultiplied(*this);
    const CairoSurface surface = SurfaceOver(source);
    return Paint(newWidth, newHeight, [&](cairo_t* cairo) {
        cairo_scale(cairo, static_cast<double>(newWidth) / width, static_cast<double>(newHeight) / height);
        cairo_set_source_surface(cairo, surface.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_paint(cairo);
    });
}

void Bitmap::Apply(Look look) {
    // Not quite grey: a little violet keeps it in the game's palette.
    constexpr ColorMatrix kGrey{0.29f, 0.57f, 0.11f, 0.28f, 0.55f, 0.10f, 0.32f, 0.62f, 0.12f};
    if (look == Look::Greyed) Apply(kGrey);
    if (look != Look::Silhouette) return;
    for (std::uint32_t& pixel : pixels) pixel |= ~kAlpha;
}

void Bitmap::Apply(const ColorMatrix& matrix) {
    for (std::uint32_t& pixel : pixels) {
        const float r = pixel >> 16 & 0xff, g = pixel >> 8 & 0xff, b = pixel & 0xff;
        const auto row = [&](int i) {
            return static_cast<std::uint32_t>(
                std::clamp(matrix[i] * r + matrix[i + 1] * g + matrix[i + 2] * b, 0.0f, 255.0f));
        };
        pixel = (pixel & kAlpha) | row(0) << 16 | row(3) << 8 | row(6);
    }
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >= kAlpha; });
}

}  // namespace engine
