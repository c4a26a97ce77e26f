/*
 * Cairo draws, scales and writes PNGs straight from a bitmap's own pixel vector, while colour
 * changes run over the words by hand. Cairo wants colours multiplied by their alpha and a bitmap
 * keeps them unmultiplied, so Premultiplied makes the copy that Cairo reads, and Paint converts
 * its result back before returning it. Scaling does both.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace engine {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr std::uint32_t kAlpha = 0xff000000;
static_assert(std::endian::native == std::endian::little, "pixels are read as words of blue, green, red, alpha");

// The surface borrows the pixels, so the bitmap must outlive it and its vector must not be resized
// meanwhile.
CairoSurface SurfaceOver(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
            &cairo_surface_destroy};
}

// Divides rounding down, so `over` must not be 0. The cap matters when a channel exceeds its
// alpha: 200 * 255 / 100 gives 510, which would spill into the next channel.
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
            // The neighbour keeps alpha 0, so it stays invisible and the loop passes no colour on
            // from it.
            if (neighbour >= 0 && neighbour < count && pixels[neighbour] == 0) pixels[neighbour] = pixels[i] & ~kAlpha;
        }
    }
}

}  // namespace

Bitmap Bitmap::Paint(int width, int height, const std::function<void(_cairo*)>& paint) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    {
        // The inner scope lets go of Cairo's objects before Unpremultiply rewrites the pixels.
        const CairoSurface surface = SurfaceOver(bitmap);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), &cairo_destroy);
        paint(cairo.get());
        cairo_surface_flush(surface.get());
    }
    Unpremultiply(bitmap);
    return bitmap;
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
        // Comes before the source, whose pattern is fixed to the scale in force when it is set.
        cairo_scale(cairo, static_cast<double>(newWidth) / width, static_cast<double>(newHeight) / height);
        cairo_set_source_surface(cairo, surface.get(), 0, 0);
        // Edge pixels repeat outward, so that smoothing does not fade the border into
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_paint(cairo);
    });
}

void Bitmap::Apply(Look look) {
    // Not quite grey: a little violet keeps it in the game's palette.
    constexpr ColorMatrix kGrey{0.29f, 0.57f, 0.11f, 0.28f, 0.55f, 0.10f, 0.32f, 0.62f, 0.12f};
    // White becomes 247, 237, 255: the blue row sums to 1.06, and its 270 is clamped.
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
    // Alpha is the top byte, so the comparison holds exactly when it is 255; an empty bitmap
    // counts as opaque.
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >= kAlpha; });
}

}  // namespace engine
