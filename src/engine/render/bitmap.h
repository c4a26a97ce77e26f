#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _cairo;

namespace engine {

enum class Look { Normal, Greyed, Silhouette };  // A silhouette is white, so that the tint gives its colour.

// Rows that give the new red, green and blue from the old ones.
using ColorMatrix = std::array<float, 9>;

// Pixels as 0xAARRGGBB, not premultiplied, from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // What `paint` draws with Cairo on a transparent surface.
    static Bitmap Paint(int width, int height, const std::function<void(_cairo*)>& paint);
    // Pictures from outside are at most this wide and high, so that a header cannot ask for gigabytes.
    static constexpr int kLargestSide = 4096;

    // What decoding a picture walks through, counted as it goes.
    struct DecodeWork {
        std::int64_t jpegBlocks = 0;  // Each scan of a JPEG counts the blocks of the components it holds.
        std::int64_t pngRows = 0;     // Rows that libpng gives out: every row in each pass of an interlaced picture.
        std::int64_t pngMemory = 0;   // Bytes that libpng is given: its buffers, and all that a side chunk inflates to.
        std::int64_t pictureBytes = 0;  // Of the pixels decoded into, reserved once the header proved valid.
    };
    // The most a picture may ask for. Encoders give a JPEG some ten scans, each of a part of its components, and a PNG
    // needs a few hundred kilobytes of buffers besides its colour profile, which together may take at most
    // kMostPngMemory, however many profiles it carries.
    static constexpr int kMostJpegWalksOfEachBlock = 64;
    static constexpr std::int64_t kMostPngMemory = 16 << 20;

    // Raised whenever a picture that was refused may now be decoded, so that whoever remembers refusals can tell that
    // they were made under older rules.
    static constexpr int kDecodingRules = 2;

    // A whole PNG or JPEG of at most kLargestSide a side; nothing for anything else, the size is read first. Every
    // kind of work is bounded, so that a small file cannot ask for minutes. `refusal`, when given, learns why not.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::string* refusal = nullptr,
                                        DecodeWork* work = nullptr);

    std::string EncodePng() const;
    Bitmap Scaled(int newWidth, int newHeight) const;
    void Apply(Look look);
    void Apply(const ColorMatrix& matrix);
    bool IsOpaque() const;
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace engine
