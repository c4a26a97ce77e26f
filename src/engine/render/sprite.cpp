/*
 * Turns art paths and bitmaps into pictures that sprites share. A path is looked up in a cache
 * kept per run, and on a first request only the SVG's header is read, for its size, slices and
 * pivot; the drawing itself is parsed when Rasterise is called. Sprites made from bitmaps bypass
 * that cache.
 */
#include "engine/render/sprite.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/run_local.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

class VectorPicture : public Picture {
public:
    explicit VectorPicture(std::string file) : file_(std::move(file)) {}

    // Reads only the root element, so that laying out a scene parses no art.
    bool ReadHeader() {
        std::ifstream stream(file_);
        // Each read stops at a '>', so root ends up holding the svg tag with its attributes. If
        // the file ends first, root is empty and the width fails to parse.
        std::string root;
        while (std::getline(stream, root, '>') && root.find("<svg") == std::string::npos) continue;
        // The leading space keeps "width" from matching inside "stroke-width". A missing attribute
        // gives an empty stream, which leaves the slices and pivot as they were.
        const auto attribute = [&](const std::string& key) {
            const std::size_t at = root.find(" " + key + "=\"");
            return std::istringstream(at == std::string::npos ? "" : root.substr(at + key.size() + 3));
        };
        if (!(attribute("width") >> size.x) || !(attribute("height") >> size.y)) return false;
        attribute("data-slice") >> slices.left >> slices.top >> slices.right >> slices.bottom;
        // The pivot is given in picture units from the top, and kept as a fraction from the
        // bottom: "50 150" in a 100 by 200 picture becomes (0.5, 0.25).
        if (Vec2 point; attribute("data-pivot") >> point.x >> point.y) pivot = {point.x / size.x, 1 - point.y / size.y};
        return size.x > 0 && size.y > 0;
    }

    Bitmap Rasterise(int width, int height) const override {
        const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
            rsvg_handle_new_from_file(file_.c_str(), nullptr), &g_object_unref);
        if (!svg) throw std::runtime_error("not a readable SVG");
        return Bitmap::Paint(width, height, [&](cairo_t* cairo) {
            const RsvgRectangle viewport{0, 0, size.x, size.y};
            // Each axis scales by itself, so a size of other proportions stretches the art. The
            // file is parsed anew on each call.
            cairo_scale(cairo, width / size.x, height / size.y);
            rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr);
        });
    }

private:
    std::string file_;
};

class PixelPicture : public Picture {
public:
    // Takes the size from the member, since the parameter has been moved from by then.
    explicit PixelPicture(Bitmap bitmap) : bitmap_(std::move(bitmap)) { size = {bitmap_.width, bitmap_.height}; }

    Bitmap Rasterise(int width, int height) const override { return bitmap_.Scaled(width, height); }

private:
    Bitmap bitmap_;
};

struct LoadedSprites {
    std::unordered_map<std::string, std::shared_ptr<const Picture>> byKey;
    Sprite white;
};

std::optional<std::string> ArtFile(std::string_view path) {
    return resources::File("art/" + std::string(path));
}

std::shared_ptr<const Picture> Load(std::string_view path) {
    const auto file = ArtFile(path);
    const auto picture = std::make_shared<VectorPicture>(file.value_or(""));
    picture->name = resources::Key(path);
    if (picture->ReadHeader()) return picture;
    resources::ReportBroken(path, file ? "not a readable SVG" : "no such picture");
    return nullptr;
}

}  // namespace

Sprite::Sprite(std::string_view path) {
    if (path.empty()) return;
    // A failed load stays in the map as null, so a broken path is reported once and later sprites
    // of it are empty without another try.
    const auto [entry, isNew] = RunLocal<LoadedSprites>().byKey.try_emplace(resources::Key(path));
    if (isNew) entry->second = Load(path);
    picture_ = entry->second;
}

bool Sprite::Exists(std::string_view path) {
    return ArtFile(path).has_value();
}

Sprite Sprite::White() {
    Sprite& white = RunLocal<LoadedSprites>().white;
    if (white) return white;
    const auto picture = std::make_shared<PixelPicture>(Bitmap{1, 1, {0xffffffff}});
    picture->plainWhite = true;
    return white = Sprite(picture);
}

// Bytes that do not decode give an empty sprite; each success makes a new picture, even for the
// same bytes.
Sprite Sprite::Decode(std::string_view bytes, std::string* refusal) {
    auto bitmap = Bitmap::Decode(bytes, refusal);
    return bitmap ? Of(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::Of(Bitmap bitmap) {
    return Sprite(std::make_shared<PixelPicture>(std::move(bitmap)));
}

}  // namespace engine
