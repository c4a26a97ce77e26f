/*
 * Checks that the decoder turns PNGs and JPEGs into 32-bit pixels, refuses everything else with a
 * reason, and keeps its work within fixed limits. Sample files are built in memory, some by
 * helpers here that write chunks, profiles and zlib streams byte by byte, others by the shared
 * picture helpers. Decode returns a bitmap or nothing, and can also fill in a refusal text and a
 * tally of blocks, rows and memory; the later tests compare that tally with the limits. For
 * colour, libpng's own simplified reader serves as the reference.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <array>

#include "engine/render/bitmap.h"
#include "support/picture_files.h"

namespace {

using engine::Bitmap;

// An 8 x 8 JPEG of red 0xf0, green 0x30 and blue 0x10.
const std::string kJpeg(
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
    "\x00\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0a\x07"
    "\x07\x06\x08\x0c\x0a\x0c\x0c\x0b\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11\x0e\x0b\x0b\x10\x16\x10"
    "\x11\x13\x14\x15\x15\x15\x0c\x0f\x17\x18\x16\x14\x18\x12\x14\x15\x14\xff\xdb\x00\x43\x01\x03\x04"
    "\x04\x05\x04\x05\x09\x05\x05\x09\x14\x0d\x0b\x0d\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\xff\xc0\x00\x11\x08\x00\x08\x00\x08\x03"
    "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x07\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\xff\xc4\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x08\x09\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\x9d\x00\x3f\xa8\x43\xff\xd9",
    288);

// The same bytes claiming another size. The data then runs out early, which a lenient decoder fills with grey.
std::string JpegSized(int width, int height) {
    std::string jpeg = kJpeg;
    // The frame header starts with its two marker bytes, two of length and one of sample depth, so
    // the height lies at 5 and the width at 7. Both are stored high byte first: 300 becomes 01 2c.
    const std::size_t frame = jpeg.find("\xff\xc0");
    for (const auto [at, value] : {std::pair{frame + 5, height}, std::pair{frame + 7, width}}) {
        jpeg[at] = static_cast<char>(value >> 8);
        jpeg[at + 1] = static_cast<char>(value & 0xff);
    }
    return jpeg;
}

std::string PngSized(int width, int height) {
    // The cast comes before the multiplication, so the product is formed in size_t and not in int.
    return Bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xff55a8f5)}
        .EncodePng();
}

TEST(BitmapTest, OnlyWholePngsAndJpegsWithinTheCapAreDecoded) {
    // JPEG is lossy: each channel comes back within a few steps.
    const auto nearly = [](std::uint32_t expected) {
        return testing::Truly([=](std::uint32_t pixel) {
            const auto channel = [](std::uint32_t colour, int shift) {
                // The channels are compared as int, since the difference of two unsigned values
                // would wrap around instead of going negative.
                return static_cast<int>(colour >> shift & 0xff);
            };
            return std::ranges::all_of(std::array{24, 16, 8, 0}, [&](int shift) {
                return std::abs(channel(pixel, shift) - channel(expected, shift)) < 8;
            });
        });
    };
    EXPECT_THAT(Bitmap::Decode(kJpeg)->pixels, testing::Each(nearly(0xfff03010)));
    // The cap is inclusive: a side of exactly this length is still decoded.
    EXPECT_THAT(Bitmap::Decode(PngSized(Bitmap::kLargestSide, 1)),
                testing::Optional(testing::Field(&Bitmap::width, Bitmap::kLargestSide)));

    constexpr int kOver = Bitmap::kLargestSide + 1;
    // Each size is one past the cap in one direction only, so both sides must be checked. The last
    // three are well-formed pictures of other kinds, which must be refused for their format and
    // not for damage. The BMP holds zero bytes, so its length of 58 is given explicitly; without
    // it the string would end at the first zero.
    const std::pair<const char*, std::string> refused[] = {
        {"a wide PNG", PngSized(kOver, 1)},
        {"a tall PNG", PngSized(1, kOver)},
        {"a wide JPEG", JpegSized(kOver, 8)},
        {"a cut-off JPEG", kJpeg.substr(0, kJpeg.size() - 8)},
        {"an SVG",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect width="9" height="9"/></svg>)"},
        {"an XPM", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n"},
        {"a BMP",
         std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x20\0\0\0\0\0\x04\0\0\0"
                     "\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\xf5\xa8\x55\xff",
                     58)},
    };
    for (const auto& [what, bytes] : refused) EXPECT_EQ(Bitmap::Decode(bytes), std::nullopt) << what;
}

TEST(BitmapTest, PngsOfEveryKindComeOutAsFourChannelsOfEightBits) {
    using picture_files::PngKind;
    // Samples of 16 bits without a gamma are taken as linear light, as libpng's simplified reader takes them.
    const std::pair<PngKind, std::uint32_t> kinds[] = {
        {PngKind::Grey16, 0xffbababa},
        {PngKind::GreyAlpha, 0x80808080},
        {PngKind::TransparentPalette, 0x4055a8f5},
        {PngKind::InterlacedRgb, 0xff808080},
        {PngKind::Rgba16, 0x80bababa},
    };
    // The expected colours are not multiplied by their alpha: in 0x4055a8f5 the blue of f5 is
    // larger than the alpha of 40, which a premultiplied pixel could not have.
    for (const auto& [kind, colour] : kinds) {
        const auto bitmap = Bitmap::Decode(picture_files::PlainPng(kind));
        // An assertion rather than an expectation, because the lines below dereference the bitmap.
        ASSERT_TRUE(bitmap) << static_cast<int>(kind);
        EXPECT_EQ(bitmap->width * bitmap->height, 25) << static_cast<int>(kind);
        EXPECT_THAT(bitmap->pixels, testing::Each(colour)) << static_cast<int>(kind);
    }
}

// What libpng's simplified reader, which knows every colour chunk, makes of the same file.
std::vector<std::uint32_t> AsLibpngReadsIt(const std::string& bytes) {
    // libpng wants the version set and the rest zeroed before the first call. That call reads the
    // header and fills in the size; the format is chosen between it and the final read, which
    // converts to it.
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Bytes in the order blue, green, red, alpha form 0xAARRGGBB when read as a word on a
    // little-endian machine, which is how Bitmap holds its pixels.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    // No background is given, so alpha is kept, and a stride of 0 means rows without gaps.
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    png_image_free(&image);
    return pixels;
}

// A zlib stream that stores the bytes as they are, in blocks of at most 64 kB.
std::string Deflated(std::string_view bytes) {
    std::string out = "\x78\x01";
    // The two halves of the Adler-32 checksum that ends a zlib stream. They are computed first
    // because the loop that writes the blocks consumes the view.
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // The body runs at least once, so empty input still gets the final block that a stream needs.
    do {
        const std::size_t length = std::min<std::size_t>(bytes.size(), 0xffff);
        // The block header is one byte: 1 for the last block and 0 for the others, with the type
        // bits left at zero for stored data.
        out += static_cast<char>(length == bytes.size());
        // A stored block gives its length and then the complement of it, both low byte first. A
        // length of 132 is written 84 00 7b ff.
        for (const std::size_t half : {length, ~length & 0xffff}) {
            out += static_cast<char>(half & 0xff);
            out += static_cast<char>(half >> 8);
        }
        out += bytes.substr(0, length);
        bytes.remove_prefix(length);
    } while (!bytes.empty());
    // Unlike the lengths, the checksum goes high byte first, with the second sum ahead of the
    // first.
    for (const std::uint32_t word : {b, a}) {
        out += static_cast<char>(word >> 8);
        out += static_cast<char>(word & 0xff);
    }
    return out;
}

// A profile of the screen's own colours, which a reader may take as it likes: a header and no tags.
std::string ScreenProfile() {
    // An ICC header takes 128 bytes, and the 4 after it count the tags, here zero.
    std::string profile(132, '\0');
    // The profile opens with its own size as a big-endian word. 132 fits in the lowest byte, which
    // is the fourth.
    profile[3] = static_cast<char>(132);
    profile.replace(8, 4, "\x04\x30\0\0", 4);
    // Each signature is exactly four characters, padded with a space where needed. A shorter one
    // would shift every field after it.
    profile.replace(12, 4, "mntr");
    profile.replace(16, 4, "RGB ");
    profile.replace(20, 4, "XYZ ");
    profile.replace(36, 4, "acsp");
    // Three fixed-point numbers with 16 bits of fraction: f6d6 is 0.9642, 00010000 is 1 and d32d
    // is 0.8249.
    profile.replace(68, 12, "\0\0\xf6\xd6\0\x01\0\0\0\0\xd3\x2d", 12);  // The white of D50.
    return profile;
}

// Many copies of a profile of the screen's colours, padded to `profileBytes`.
std::string ProfileLadenPng(int count, std::uint32_t profileBytes) {
    std::string profile = ScreenProfile();
    profile.resize(profileBytes);
    // The size in the header must match the padded length, or the profile would be inconsistent.
    // For 6 MiB the four bytes are 00 60 00 00.
    profile.replace(0, 4,
                    {static_cast<char>(profileBytes >> 24), static_cast<char>(profileBytes >> 16),
                     static_cast<char>(profileBytes >> 8), static_cast<char>(profileBytes)});
    std::string png = picture_files::PlainPng(picture_files::PngKind::InterlacedRgb);
    // An iCCP chunk holds a name, a zero that ends it, a zero for the compression method and then
    // the zlib stream. The explicit length of 8 keeps both zeros.
    const std::string chunk = std::string("screen\0\0", 8) + Deflated(profile);
    for (int copy = 0; copy < count; ++copy) png = picture_files::WithChunk(std::move(png), "iCCP", chunk);
    return png;
}

TEST(BitmapTest, ColourChunksAreAppliedAsLibpngAppliesThem) {
    using namespace picture_files;
    // The chunk stores gamma times 100,000 as a big-endian word, and 0x000186a0 is 100,000.
    const std::string linear("\0\x01\x86\xa0", 4);  // A gamma of 1.0.
    const std::pair<const char*, std::string> pictures[] = {
        {"linear", WithChunk(PlainPng(PngKind::InterlacedRgb), "gAMA", linear)},
        {"linear, 16 bits", WithChunk(PlainPng(PngKind::Rgba16), "gAMA", linear)},
        {"linear palette", WithChunk(PlainPng(PngKind::TransparentPalette), "gAMA", linear)},
        {"sRGB", WithChunk(PlainPng(PngKind::GreyAlpha), "sRGB", std::string(1, '\0'))},
        {"profile",
         WithChunk(PlainPng(PngKind::InterlacedRgb), "iCCP", std::string("screen\0\0", 8) + Deflated(ScreenProfile()))},
        {"16 bits", PlainPng(PngKind::Grey16)},
    };
    for (const auto& [what, bytes] : pictures) {
        const auto bitmap = Bitmap::Decode(bytes);
        ASSERT_TRUE(bitmap) << what;
        // Exact equality, with no tolerance: the decoder must round as libpng does for every kind
        // of picture in the table.
        EXPECT_EQ(bitmap->pixels, AsLibpngReadsIt(bytes)) << what;
    }
}

TEST(BitmapTest, PicturesThatOrdinaryEncodersWriteStayWellWithinTheWorkAllowed) {
    using namespace picture_files;
    constexpr int kSide = Bitmap::kLargestSide, kRows = 64;
    // The budget is counted for each block and each row, so that a strip of the widest picture shows the whole.
    const std::int64_t stripBlocks = (kSide / 8) * (kRows / 8) * 3 / 2;
    // None of these may be refused, although some carry far more than their pixels need: the 64
    // texts would come to 64 MiB if inflated. The last profile claims 0x01000004 bytes, just over
    // 16 MiB, and the picture must still decode without it.
    const std::pair<const char*, std::string> pictures[] = {
        {"a progressive JPEG", PhotoJpeg(kSide, kRows)},
        {"an interlaced PNG with alpha", PhotoPng(kSide, kRows, {.alpha = true, .interlaced = true})},
        {"a PNG of 16 bits", PhotoPng(kSide, kRows, {.bitDepth = 16, .alpha = true})},
        {"a newline after the end", PlainPng(PngKind::InterlacedRgb) + "\n"},
        {"an animation", Animated(PlainPng(PngKind::GreyAlpha), 33)},
        {"64 texts that inflate to 1 MiB each", TextLadenPng(64, 1 << 20)},
        // Text costs no more than its bytes, however many chunks hold it.
        {"100 texts of metadata", TextLadenPng(100, 200)},
        {"10,000 texts", TextLadenPng(10'000, 16)},
        {"a profile that claims more memory than is allowed",
         WithChunk(PlainPng(PngKind::InterlacedRgb), "iCCP",
                   std::string("huge\0\0", 6) + Deflated(ScreenProfile().replace(0, 4, "\x01\x00\x00\x04", 4)))},
    };
    for (const auto& [what, bytes] : pictures) {
        std::string refusal;
        Bitmap::DecodeWork work;
        EXPECT_TRUE(Bitmap::Decode(bytes, &refusal, &work)) << what << ": " << refusal;
        // Ordinary files must stay within a quarter of the walks at which a JPEG is refused, which
        // leaves a margin. The strip's count of blocks adds half again to those of brightness, the
        // share of two colour channels at half size in both directions.
        EXPECT_LE(work.jpegBlocks, Bitmap::kMostJpegWalksOfEachBlock / 4 * stripBlocks) << what;
        // An interlaced PNG has seven passes, so 64 rows may be counted up to 448 times.
        EXPECT_LE(work.pngRows, 7 * kRows) << what << ": an interlaced picture gives each row in each pass";
        EXPECT_LE(work.pngMemory, Bitmap::kMostPngMemory / 16)
            << what << ": neither text nor a profile beyond the limit is inflated";
    }
}

TEST(BitmapTest, APictureThatWouldKeepTheDecoderBusyIsRefusedWithinAFixedAmountOfWork) {
    using namespace picture_files;
    // The limit is inclusive: 64 scans still decode, while the 65 in the table below do not.
    EXPECT_TRUE(Bitmap::Decode(ManyScanJpeg(16, 64)));

    const std::int64_t blocks = 2 * 2;  // Those of ManyScanJpeg's 16 x 16 pixels of grey.
    // The reasons are compared word for word, so rewording a refusal means changing them here. The
    // text after "unsupported JPEG" comes from the JPEG library itself. Two profiles of 6 MiB
    // would stay within 16 MB; the third goes over.
    const std::tuple<const char*, std::string, std::string> refused[] = {
        {"scans", ManyScanJpeg(16, 65), "a JPEG whose scans walk its blocks more than 64 times"},
        {"repeated scans", ManyScanJpeg(16, 10'000), "a JPEG whose scans walk its blocks more than 64 times"},
        {"past the rows", OverflowingPng(8), "a PNG whose image data runs on past its rows"},
        {"rows missing", CutShortPng(), "a PNG cut short"},
        {"no end", PlainPng(PngKind::GreyAlpha).substr(0, 60), "a PNG cut short"},
        {"ink", InkJpeg(16), "an unsupported JPEG: Unsupported color conversion request"},
        // Each is within libpng's limit on a chunk, and each would be inflated: a file of the download's cap holds
        // hundreds of them, compressed.
        {"profiles", ProfileLadenPng(3, 6 << 20), "a PNG that asks for more than 16 MB to decode"},
    };
    for (const auto& [what, bytes, reason] : refused) {
        std::string refusal;
        Bitmap::DecodeWork work;
        EXPECT_EQ(Bitmap::Decode(bytes, &refusal, &work), std::nullopt) << what;
        EXPECT_EQ(refusal, reason) << what;
        // One walk beyond the limit is allowed for, since the excess is noticed only once it has
        // begun: at most 65 times 4 blocks, even for the file with 10,000 scans.
        EXPECT_LE(work.jpegBlocks, (Bitmap::kMostJpegWalksOfEachBlock + 1) * blocks) << what;
        EXPECT_LE(work.pngRows, 10) << what;
        // The tally may pass the limit by at most 1 MiB, so the profile that goes over must be
        // refused before it takes its full size.
        EXPECT_LE(work.pngMemory, Bitmap::kMostPngMemory + (1 << 20)) << what;
    }
}

// The largest picture takes 64 MB, which is reserved only once libpng has found all before the image data valid.
TEST(BitmapTest, APictureIsSizedOnlyOnceAllBeforeItsImageDataIsValid) {
    constexpr int kSide = Bitmap::kLargestSide;
    std::string refusal;
    Bitmap::DecodeWork work;
    // Both files declare the largest side. One has a header whose checksum fails; the other
    // reaches its end chunk without any image data.
    const std::pair<std::string, const char*> refused[] = {
        {picture_files::DamagedHeaderPng(kSide), "a damaged PNG: IHDR: CRC error"},
        {picture_files::EmptyPng(kSide), "a damaged PNG: IEND: out of place"},
    };
    for (const auto& [bytes, reason] : refused) {
        EXPECT_EQ(Bitmap::Decode(bytes, &refusal, &work), std::nullopt) << reason;
        EXPECT_EQ(refusal, reason);
        // Nothing was reserved for pixels, so a refused file costs no picture memory whatever size
        // it claims.
        EXPECT_EQ(work.pictureBytes, 0) << reason;
    }

    for (const auto& [valid, pixels] : {std::pair{PngSized(kSide, 2), kSide * 2}, std::pair{kJpeg, 8 * 8}}) {
        EXPECT_TRUE(Bitmap::Decode(valid, &refusal, &work)) << refusal;
        // Four bytes for each pixel, so the small JPEG gives 256. The same tally is passed to
        // every call, and the exact match shows that each decode counts afresh instead of adding
        // to the last.
        EXPECT_EQ(work.pictureBytes, pixels * 4);
    }
}

}  // namespace
