/*
 * Draws a frame through SDL, with each quad as a texture copy, a plain fill or a fan of triangles.
 * DrawFrame requests rasters for all the quads from the texture cache before it draws the first
 * one, and Draw then asks the cache for the best texture it has. The colour filter and the
 * counters lie outside the Renderer, in one RenderState, so CaptureScreen draws with the same
 * filter through a Renderer of its own, and its frame replaces the counts.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/core/run_local.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr Color kLetterbox = Color::Hex(0x2a1740);
constexpr int kLargestRaster = 4096;
constexpr float kMostScreenSquares = 2.4f;  // A little more than the tallest screen.

struct RenderState {
    std::optional<ColorMatrix> filter;
    std::size_t textureBytes = 0;
    std::size_t pixelsDrawn = 0;
};

SDL_Color ToSdl(Color color) {
    // The matrix lies row by row: red comes from entries 0 to 2, green from 3 to 5, blue from 6 to
    // 8. Alpha is left alone.
    if (const auto& m = RunLocal<RenderState>().filter) {
        const auto row = [&](int i) { return (*m)[i] * color.r + (*m)[i + 1] * color.g + (*m)[i + 2] * color.b; };
        color = {row(0), row(3), row(6), color.a};
    }
    const auto byte = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect ToSdl(const Rect& rect) {
    // The edges are rounded, not the size, so that neighbours still share an edge: 0.4 to 10.6 and
    // 10.6 to 20.4 become 0 to 11 and 11 to 20.
    const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

TextureCache::Pixels RasterSize(const Quad& quad, Vec2 scale) {
    if (quad.picture->plainWhite) return {2, 2};
    // What is far larger than the screen is a glow or a fan of rays, and loses nothing by being enlarged.
    const Vec2 wanted = quad.wholeSize * scale;
    const float mostPixels = screen::Pixels().x * screen::Pixels().x * kMostScreenSquares;
    // The square root spreads the cut over both sides and keeps the proportions. On a screen 1000
    // pixels wide the limit is 2.4 million, so 4000 by 2400 is halved to 2000 by 1200. A wanted
    // area of zero gives a reduction of 1, and the clamp below raises the sides to 1.
    const float reduction = std::sqrt(std::min(1.0f, mostPixels / (wanted.x * wanted.y)));
    return glm::clamp(TextureCache::Pixels(glm::round(wanted * reduction)), 1, kLargestRaster);
}

// A fan of triangles around the centre, in eighths of a turn so that it reaches into the corners.
void DrawSweep(SDL_Renderer* target, SDL_Texture* texture, const Quad& quad, const Affine& toSurface) {
    // Fractions count from the bottom left but texture rows from the top, hence the flipped y.
    const auto vertex = [&](Vec2 fraction) {
        const Vec2 point = toSurface.Point(quad.rect.At(fraction));
        return SDL_Vertex{{point.x, point.y}, ToSdl(quad.tint), {fraction.x, 1 - fraction.y}};
    };
    // Turn 0 points up, and a positive sweep goes clockwise from there. Dividing by the larger
    // component pushes the ray out to the edge of the square: an eighth of a turn gives (1, 1),
    // the top right corner.
    const auto edge = [&](float turn) {
        const Vec2 ray = Direction(90 - std::copysign(turn, quad.sweep) * 360);
        return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<SDL_Vertex> vertices;
    // The last triangle is cut short: a sweep of 0.3 ends its three triangles at 0.125, 0.25 and
    // 0.3.
    for (float turn = 0; turn < std::abs(quad.sweep); turn += 0.125f) {
        const float end = std::min(turn + 0.125f, std::abs(quad.sweep));
        vertices.insert(vertices.end(), {vertex({0.5f, 0.5f}), edge(turn), edge(end)});
    }
    SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, bool exact)
    : target_(target), textures_(std::make_unique<TextureCache>(target, exact)) {
    SDL_RendererInfo info;
    // If the query fails this stays false, and Draw uses textures for plain areas too.
    software_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Defined here because the header only declares TextureCache, and the unique_ptr needs the whole
// type to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    textures_->BeginFrame(ColorFilter());
    RunLocal<RenderState>().pixelsDrawn = 0;
    const std::vector<Quad> quads = CollectQuads();
    const Vec2 restScale(screen::Pixels().x / screen::kWidth);
    for (const Quad& quad : quads) {
        // The second size ignores the quad's own transform, so it stays the same while the node
        // grows or shrinks.
        textures_->Request(quad.picture, quad.look, RasterSize(quad, quad.toScreen.Scale()),
                           RasterSize(quad, restScale));
    }
    textures_->Collect();

    const SDL_Color background = ToSdl(kLetterbox);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, 255);
    SDL_RenderClear(target_);
    // Matches the null clip set above. Otherwise a first quad with the same clip as the last
    // frame's final one would seem to have it set already, and would be drawn unclipped.
    clip_.reset();
    const Affine screenToSurface = screen::ToSurface();
    for (const Quad& quad : quads) {
        SetClip(screenToSurface.Bounds(quad.clip));
        Draw(quad, screenToSurface * quad.toScreen);
    }
    RunLocal<RenderState>().textureBytes = textures_->Bytes();
}

void Renderer::SetClip(const Rect& surfaceRect) {
    if (std::exchange(clip_, surfaceRect) == surfaceRect) return;
    const SDL_Rect rect = ToSdl(surfaceRect);
    SDL_RenderSetClipRect(target_, &rect);
}

void Renderer::Draw(const Quad& quad, const Affine& toSurface) {
    const Vec2 scale = toSurface.Scale();
    const SDL_Color tint = ToSdl(quad.tint);
    // The surface's y points down, so an upright picture has a negative y.y. The tolerance lets a
    // side of 1000 pixels slant by less than 0.1 pixel.
    const bool upright = toSurface.x.x > 0 && toSurface.y.y < 0 && std::abs(toSurface.x.y) < 1e-4f * scale.x;
    const bool whole = quad.part == Rect{{0, 0}, {1, 1}};
    // OpenGL draws plain areas as it does all else, or the first popup would wait for another shader to compile.
    if (software_ && quad.picture->plainWhite && upright && quad.sweep == 1) {
        const SDL_Rect area = ToSdl(toSurface.Bounds(quad.rect));
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(target_, &area);
        Count(area);
        return;
    }

    const TextureCache::Pixels wanted = RasterSize(quad, scale);
    const TextureCache::Texture* texture = textures_->Best(*quad.picture, quad.look, wanted);
    if (!texture) return;
    SDL_Texture* handle = texture->handle.get();
    // Without blending a copy overwrites what lies below, which is right only when nothing should
    // show through.
    SDL_SetTextureBlendMode(handle,
                            texture->opaque && upright && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL_RenderGeometry takes its colour from the vertices and ignores the texture's modulation,
    // so this branch needs none of the calls below.
    if (quad.sweep != 1) {
        Count(ToSdl(toSurface.Bounds(quad.rect)));
        return DrawSweep(target_, handle, quad, toSurface);
    }

    const Vec2 pixels = texture->size;
    // Turned from bottom-up fractions to top-down rows: the bottom quarter of a texture 100 pixels
    // high is rows 75 to 100.
    const SDL_Rect source = ToSdl(
        Rect{Vec2(quad.part.min.x, 1 - quad.part.max.y) * pixels, Vec2(quad.part.max.x, 1 - quad.part.min.y) * pixels});
    const std::vector<Coverage::Area> parts = texture->coverage.PartsToDraw({source.x, source.y, source.w, source.h});
    if (parts.empty()) return;
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);

    if (upright) {
        // On whole pixels: slices meet without a seam, and a picture at its own size stays sharp.
        SDL_Rect area = ToSdl(toSurface.Bounds(quad.rect));
        const bool ownSize = whole && texture->size == wanted && quad.wholeSize == quad.rect.Size();
        // Rounded edges can miss the raster's size by a pixel: 10.4 to 20.6 becomes 11 wide for a
        // raster of 10. Taking the raster's size avoids a blurring stretch; an opaque picture
        // keeps the rounded edges, which meet its neighbours'.
        if (ownSize && !texture->opaque) area = {area.x, area.y, wanted.x, wanted.y};
        if (area.w != source.w || area.h != source.h) {
            SDL_RenderCopy(target_, handle, &source, &area);
            Count(area);
            return;
        }
        // Texel for pixel, the parts that show land where they would have in the whole, and the empty rest is left out.
        for (const Coverage::Area& part : parts) {
            const SDL_Rect from{part.x, part.y, part.width, part.height};
            const SDL_Rect to{area.x + part.x - source.x, area.y + part.y - source.y, part.width, part.height};
            SDL_RenderCopy(target_, handle, &from, &to);
            Count(to);
        }
        return;
    }
    // The surface's y points down, so a picture that is not mirrored has a negative determinant here.
    const bool mirrored = toSurface.Determinant() > 0;
    // SDL does the mirroring by its flip, so the angle must be that of the unmirrored picture: an
    // x axis of (-2, 0) gives an angle of 0 and a flip.
    const Vec2 right = mirrored ? -toSurface.x : toSurface.x;
    // A turned part grows by one pixel, half on each side, so that slices overlap instead of
    // leaving gaps.
    const Vec2 size = quad.rect.Size() * scale + (whole ? 0.0f : 1.0f);
    // SDL turns the box around its centre when given no point, so the unturned box is centred on
    // the quad.
    const Vec2 corner = toSurface.Point(quad.rect.Centre()) - size * 0.5f;
    const SDL_FRect area{corner.x, corner.y, size.x, size.y};
    SDL_RenderCopyExF(target_, handle, &source, &area, Degrees(std::atan2(right.y, right.x)), nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    Count(ToSdl(toSurface.Bounds(quad.rect)));
}

void Renderer::Count(const SDL_Rect& area) {
    const Rect drawn{{area.x, area.y}, {area.x + area.w, area.y + area.h}};
    // Only what lies inside the clip counts: an area of 100 by 100 clipped to half its height adds
    // 5000.
    const Rect seen = clip_ ? drawn.Overlap(*clip_) : drawn;
    if (!seen.IsEmpty()) RunLocal<RenderState>().pixelsDrawn += static_cast<std::size_t>(seen.Size().x * seen.Size().y);
}

void SetColorFilter(std::optional<ColorMatrix> filter) {
    RunLocal<RenderState>().filter = filter;
}

std::optional<ColorMatrix> ColorFilter() {
    return RunLocal<RenderState>().filter;
}

Bitmap CaptureScreen() {
    const glm::ivec2 size = screen::SurfacePixels();
    Bitmap bitmap{size.x, size.y, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. The reverse order of
    // destruction also frees the renderer before the surface it draws on.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(
        SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    if (!target) throw std::runtime_error(SDL_GetError());
    Renderer renderer(target.get(), true);
    renderer.DrawFrame();
    // SDL may hold draw calls back in a batch; the flush makes sure that they have reached the
    // pixels before these are read.
    SDL_RenderFlush(target.get());
    // Alpha is the top byte in this format; setting it makes the capture opaque whatever blending
    // left there.
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    return bitmap;
}

std::size_t TextureBytes() {
    return RunLocal<RenderState>().textureBytes;
}

std::size_t PixelsDrawn() {
    return RunLocal<RenderState>().pixelsDrawn;
}

}  // namespace engine
