#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "engine/render/bitmap.h"
#include "support/picture_files.h"

namespace {

using engine::Bitmap;
using namespace std::chrono_literals;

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
    const std::size_t frame = jpeg.find("\xff\xc0");
    for (const auto [at, value] : {std::pair{frame + 5, height}, std::pair{frame + 7, width}}) {
        jpeg[at] = static_cast<char>(value >> 8);
        jpeg[at + 1] = static_cast<char>(value & 0xff);
    }
    return jpeg;
}

std::string PngSized(int width, int height) {
    return Bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xff55a8f5)}
        .EncodePng();
}

TEST(BitmapTest, OnlyWholePngsAndJpegsWithinTheCapAreDecoded) {
    // JPEG is lossy: each channel comes back within a few steps.
    const auto nearly = [](std::uint32_t expected) {
        return testing::Truly([=](std::uint32_t pixel) {
            const auto channel = [](std::uint32_t colour, int shift) {
                return static_cast<int>(colour >> shift & 0xff);
            };
            return std::ranges::all_of(std::array{24, 16, 8, 0}, [&](int shift) {
                return std::abs(channel(pixel, shift) - channel(expected, shift)) < 8;
            });
        });
    };
    EXPECT_THAT(Bitmap::Decode(kJpeg)->pixels, testing::Each(nearly(0xfff03010)));
    EXPECT_THAT(Bitmap::Decode(PngSized(Bitmap::kLargestSide, 1)),
                testing::Optional(testing::Field(&Bitmap::width, Bitmap::kLargestSide)));

    constexpr int kOver = Bitmap::kLargestSide + 1;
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
    const std::pair<PngKind, std::uint32_t> kinds[] = {
        {PngKind::Grey16, 0xff808080},
        {PngKind::GreyAlpha, 0x80808080},
        {PngKind::TransparentPalette, 0x4055a8f5},
        {PngKind::InterlacedRgb, 0xff808080},
        {PngKind::Rgba16, 0x80808080},
    };
    for (const auto& [kind, colour] : kinds) {
        const auto bitmap = Bitmap::Decode(picture_files::PlainPng(kind));
        ASSERT_TRUE(bitmap) << static_cast<int>(kind);
        EXPECT_EQ(bitmap->width * bitmap->height, 25) << static_cast<int>(kind);
        EXPECT_THAT(bitmap->pixels, testing::Each(colour)) << static_cast<int>(kind);
    }
}

TEST(BitmapTest, APictureThatWouldKeepTheDecoderBusyIsRefusedForWhatItAsks) {
    using namespace picture_files;
    EXPECT_TRUE(Bitmap::Decode(ManyScanJpeg(16, 64)));
    EXPECT_TRUE(Bitmap::Decode(TextLadenPng(64, 1 << 20))) << "text is passed over, however far it would inflate";

    const std::tuple<const char*, std::string, std::chrono::milliseconds, std::string> refused[] = {
        {"scans", ManyScanJpeg(16, 65), Bitmap::kMostDecodeTime, "a JPEG of more than 64 scans"},
        {"repeated scans", ManyScanJpeg(16, 2000), Bitmap::kMostDecodeTime, "a JPEG of more than 64 scans"},
        {"texts", TextLadenPng(65, 16), Bitmap::kMostDecodeTime, "a PNG of more than 64 chunks besides the picture"},
        {"past the rows", OverflowingPng(8), Bitmap::kMostDecodeTime, "a PNG whose image data runs on past its rows"},
        {"rows missing", CutShortPng(), Bitmap::kMostDecodeTime, "a PNG cut short"},
        {"a slow JPEG", PhotoJpeg(64, 48), 0ms, "not decoded within 0 ms"},
        {"a slow PNG", PlainPng(PngKind::InterlacedRgb), 0ms, "not decoded within 0 ms"},
    };
    for (const auto& [what, bytes, time, reason] : refused) {
        std::string refusal;
        EXPECT_EQ(Bitmap::Decode(bytes, &refusal, time), std::nullopt) << what;
        EXPECT_EQ(refusal, reason) << what;
    }
}

}  // namespace
