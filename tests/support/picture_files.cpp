/*
 * Builds JPEG and PNG files in memory, both ordinary pictures and ones whose structure is extreme
 * or broken. libjpeg and libpng encode the picture first; where a file must hold what they would
 * not write, its bytes are then edited by cutting out, repeating or replacing whole chunks or
 * scans. Edits to PNG files go through helpers that recompute length and checksum, so that just
 * the intended oddity remains. Every function returns the finished bytes as a string, and nothing
 * is kept between calls.
 */
#include "support/picture_files.h"

#include <cstdio>  // Before jpeglib.h, which needs it.

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace picture_files {
namespace {

constexpr int kMostRefinements = 10;  // An encoder shifts a coefficient by at most this many bits.

// Asks `sample` for each value by column, row and component, one row at a time, so the whole
// picture is never held uncompressed. On an error libjpeg's standard handler ends the process, so
// there is no failure to return.
std::string CompressJpeg(int width, int height, int components, const std::function<JSAMPLE(int, int, int)>& sample,
                         const std::function<void(jpeg_compress_struct&)>& configure) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &out, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = components;
    jpeg.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    // Comes after the defaults, which would reset a scan script, and before the start, when
    // libjpeg reads the settings.
    configure(jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
    while (jpeg.next_scanline < jpeg.image_height) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < components; ++c) row[x * components + c] = sample(x, jpeg.next_scanline, c);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer and its size are final only once compression has finished. libjpeg allocates the
    // buffer and leaves it to the caller to free, hence the copy and the free after it.
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

// Covers coefficients `from` to `to` of the one component. `low` is the number of low bits still
// left out, and `high` is that number after the scan before, or 0 in a first scan.
jpeg_scan_info Scan(int from, int to, int high, int low) {
    return {.comps_in_scan = 1, .component_index = {0}, .Ss = from, .Se = to, .Ah = high, .Al = low};
}

// Each coefficient in a scan of its own, then refined a bit at a time until the scans are used up.
std::vector<jpeg_scan_info> GreyScript(int scans) {
    constexpr int kCoefficients = 64;
    std::vector<jpeg_scan_info> script;
    // A progressive scan may not mix coefficient 0 with the others, so it gets its own scan and
    // the other 63 are split into bands. Four scans give 0, 1-21, 22-42 and 43-63; a single scan
    // leaves just coefficient 0.
    if (scans < kCoefficients) {
        script.push_back(Scan(0, 0, 0, 0));
        const int bands = scans - 1;
        for (int band = 0; band < bands; ++band)
            script.push_back(Scan(1 + band * 63 / bands, (band + 1) * 63 / bands, 0, 0));
        return script;
    }
    // Scans beyond the first 64 are spent on refinements, the lowest coefficients first. For 70
    // scans, coefficient 0 takes all 6 extra ones: a first scan without its low 6 bits, then six
    // that add a bit each, and the other 63 coefficients take one scan each.
    int extra = scans - kCoefficients;
    for (int coefficient = 0; coefficient < kCoefficients; ++coefficient) {
        const int shift = std::min(extra, kMostRefinements);
        extra -= shift;
        script.push_back(Scan(coefficient, coefficient, 0, shift));
        for (int bit = shift - 1; bit >= 0; --bit) script.push_back(Scan(coefficient, coefficient, bit + 1, bit));
    }
    return script;
}

// Every byte of every row is 0x80.
class PngWriter {
public:
    // Sets up the header but writes nothing yet, so a caller can still add text or a palette
    // through `png` and `info` before Write.
    PngWriter(int width, int height, int colourType, int bitDepth = 8, int interlace = PNG_INTERLACE_NONE)
        : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
          info(png_create_info_struct(png)) {
        // libpng keeps the address of `bytes_`, so the writer must stay where it was made until
        // Write is done.
        png_set_write_fn(
            png, &bytes_,
            [](png_structp png, png_bytep data, std::size_t length) {
                static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
            },
            nullptr);
        png_set_IHDR(png, info, width, height, bitDepth, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // Without a filter each row reaches the compressor as the same bytes, so even the fastest
        // level makes a huge picture small.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    std::string Write() {
        png_write_info(png, info);
        // Gives 7 for an interlaced picture and 1 otherwise. libpng wants every row again in each
        // pass and picks the pixels it needs, so the loop runs passes times height.
        const int passes = png_set_interlace_handling(png);
        const std::vector<png_byte> row(png_get_rowbytes(png, info), 0x80);
        for (std::uint32_t line = 0; line < passes * png_get_image_height(png, info); ++line)
            png_write_row(png, row.data());
        png_write_end(png, info);
        return bytes_;
    }

    png_structp png;
    png_infop info;

private:
    std::string bytes_;
};

// The CRC-32 that PNG uses, worked out bit by bit. The inner mask is all ones when the lowest bit
// is set and zero otherwise, which applies the polynomial without a branch. For "IEND" it gives
// 0xae426082.
std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Highest byte first, as PNG stores its numbers: 258 becomes the bytes 0, 1, 2.
std::string Word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk is
// thus 12 bytes long.
std::string Chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    return Word(static_cast<std::uint32_t>(data.size())) + body + Word(Crc(body));
}

// The whole chunk of this type, from its length to its checksum.
std::string TakeChunk(std::string& png, std::string_view type, std::size_t& at) {
    // Takes the first match and steps back over the four bytes of length. The type must occur in
    // `png`. `at` stays where the chunk was, so that a caller can insert something else there.
    at = png.find(type) - 4;
    // Read through unsigned char, since a plain char of 0x80 or more may be negative and would
    // spread its sign over the higher bytes.
    const auto length = static_cast<std::size_t>(
        static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
        static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
    std::string chunk = png.substr(at, length + 12);
    png.erase(at, length + 12);
    return chunk;
}

// The header says another size than the image data has.
std::string Resized(std::string png, int width, int height) {
    // The header chunk is 25 bytes: length, type, 13 bytes of fields and checksum. Width and
    // height are the first 8 of the fields, and Chunk makes a new checksum, so the header itself
    // stays valid.
    const std::size_t header = png.find("IHDR") - 4;
    std::string fields = png.substr(header + 8, 13);
    fields.replace(0, 8, Word(width) + Word(height));
    png.replace(header, 25, Chunk("IHDR", fields));
    return png;
}

// Where the first chunk of image data starts.
std::size_t ImageDataAt(const std::string& png) {
    return png.find("IDAT") - 4;
}

}  // namespace

std::string ManyScanJpeg(int side, int scans) {
    // 64 coefficients with a first scan and ten refinements each: 704 scans, the most that
    // GreyScript can lay out.
    constexpr int kMostEncodedScans = 64 * (1 + kMostRefinements);
    const std::vector<jpeg_scan_info> script = GreyScript(std::min(scans, kMostEncodedScans));
    // Smooth, so that the fine coefficients are all zero and each scan of them takes a few bytes.
    std::string jpeg = CompressJpeg(
        side, side, 1, [&](int x, int y, int) { return static_cast<JSAMPLE>((x + y) * 255 / (2 * side)); },
        [&](jpeg_compress_struct& compress) {
            // libjpeg keeps just the pointer, so `script` must live until the compression ends.
            compress.scan_info = script.data();
            compress.num_scans = static_cast<int>(script.size());
        });
    if (scans <= kMostEncodedScans) return jpeg;

    // The last scan with the table before it, up to the end marker.
    const std::size_t lastScan = jpeg.rfind("\xff\xda");
    // A table belongs to the last scan only if it stands after the scan before; otherwise the copy
    // starts at the scan itself. Inside scan data a 0xff byte is followed by a zero or a restart
    // marker, so the search cannot mistake data for either marker.
    const std::size_t table = jpeg.rfind("\xff\xc4", lastScan);
    const std::size_t previousScan = jpeg.rfind("\xff\xda", lastScan - 1);
    const std::size_t from = table != std::string::npos && table > previousScan ? table : lastScan;
    // Leaves out the two bytes of the end marker, which must stay last in the file. For 1000
    // scans, 296 copies go in before it.
    const std::string repeated = jpeg.substr(from, jpeg.size() - 2 - from);
    std::string more;
    more.reserve(repeated.size() * (scans - kMostEncodedScans));
    for (int scan = kMostEncodedScans; scan < scans; ++scan) more += repeated;
    jpeg.insert(jpeg.size() - 2, more);
    return jpeg;
}

// libpng compresses one chunk of each kind, and `count` copies then alternate between them: three
// give zTXt, iTXt, zTXt. A run of one letter packs very tightly, so the file stays far smaller
// than the text it unpacks to.
std::string TextLadenPng(int count, int textBytes) {
    constexpr int kSide = 4;
    PngWriter writer(kSide, kSide, PNG_COLOR_TYPE_RGB_ALPHA);
    std::string text(static_cast<std::size_t>(textBytes), 'a');
    std::string comment = "Comment", description = "Description", none;
    png_text texts[2] = {
        {.compression = PNG_TEXT_COMPRESSION_zTXt, .key = comment.data(), .text = text.data()},
        {.compression = PNG_ITXT_COMPRESSION_zTXt,
         .key = description.data(),
         .text = text.data(),
         .lang = none.data(),
         .lang_key = none.data()},
    };
    png_set_text(writer.png, writer.info, texts, 2);
    std::string png = writer.Write();

    std::size_t at = 0;
    const std::string compressed = TakeChunk(png, "zTXt", at);
    // Sets `at` again, now to where both chunks stood, ahead of the image data, and the copies go
    // in there.
    const std::string international = TakeChunk(png, "iTXt", at);
    std::string chunks;
    for (int i = 0; i < count; ++i) chunks += i % 2 == 0 ? compressed : international;
    png.insert(at, chunks);
    return png;
}

// A grey row of a million pixels takes a million bytes, so the row count is also the size in
// megabytes. The header then claims a single pixel, which needs just two bytes of the unpacked
// data.
std::string OverflowingPng(int megabytes) {
    constexpr int kWidth = 1'000'000;  // As wide as libpng writes.
    return Resized(PngWriter(kWidth, megabytes, PNG_COLOR_TYPE_GRAY).Write(), 1, 1);
}

// The image data ends after 5 of the 10 rows that the header promises.
std::string CutShortPng() {
    return Resized(PngWriter(5, 5, PNG_COLOR_TYPE_RGB).Write(), 5, 10);
}

std::string EmptyPng(int side) {
    const std::string png = Resized(PngWriter(1, 1, PNG_COLOR_TYPE_RGB_ALPHA).Write(), side, side);
    // Keeps the 8 bytes of signature and the 25 of header, then ends the file, with no image data
    // between.
    return png.substr(0, 8 + 25) + Chunk("IEND", "");
}

std::string DamagedHeaderPng(int side) {
    std::string png = EmptyPng(side);
    // Offset 32, the last byte of the header's checksum. Flipping one bit there leaves the size
    // readable but makes the checksum wrong.
    const std::size_t check = 8 + 25 - 1;
    png[check] = static_cast<char>(png[check] ^ 1);
    return png;
}

// Soft shapes of a photograph, from 0 to 1 in each channel.
double Shade(double u, double v, int channel) {
    // Moved from -1..1 to 0..1. The result then lies between 40 and 220 of 255, so no channel
    // reaches pure black or white. The third channel brightens downwards, the others to the right.
    const double wave = std::sin(u * 9 + channel) * std::cos(v * 7 - channel) * 0.5 + 0.5;
    return (40 + 180 * (wave * 0.7 + (channel == 2 ? v : u) * 0.3)) / 255;
}

std::string PhotoJpeg(int width, int height) {
    const auto shade = [&](int x, int y, int channel) {
        return static_cast<JSAMPLE>(Shade(static_cast<double>(x) / width, static_cast<double>(y) / height, channel) *
                                    255);
    };
    // The progression is chosen in `configure` because it depends on the colour space that the
    // defaults set.
    return CompressJpeg(width, height, 3, shade, [](jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); });
}

std::string PhotoPng(int width, int height, PhotoPngKind kind) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    const int channels = kind.alpha ? 4 : 3;
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_swap(png);  // Samples of 16 bits are written as words of this machine.
    const int passes = png_set_interlace_handling(png);
    const int sampleBytes = kind.bitDepth / 8;
    std::vector<png_byte> row(static_cast<std::size_t>(width) * channels * sampleBytes);
    // An interlaced picture goes through all its rows seven times, and the samples depend on the
    // position alone, so each pass sees the same picture.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < channels; ++c) {
                    const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
                    // Alpha grows from half at the left edge to nearly full at the right, so the
                    // picture is see-through everywhere to some degree.
                    const auto level = static_cast<int>((c == 3 ? 0.5 + 0.5 * u : Shade(u, v, c)) * 255);
                    // Sixteen bits widened from eight, as an editor saves a picture of eight bits at sixteen.
                    const int sample = sampleBytes == 2 ? level * 257 : level;
                    const std::size_t at = (static_cast<std::size_t>(x) * channels + c) * sampleBytes;
                    // Low byte first, the order that png_set_swap turns round. Level 200 widens to
                    // 51400, which is 0xc8 in both bytes.
                    row[at] = static_cast<png_byte>(sample);
                    if (sampleBytes == 2) row[at + 1] = static_cast<png_byte>(sample >> 8);
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Four components make libjpeg take the samples as CMYK. The first three share a ramp that wraps
// at 256 and so repeats every 16 columns: 0, 16, up to 240, then 0 again. The fourth is 0
// throughout.
std::string InkJpeg(int side) {
    return CompressJpeg(
        side, side, 4, [](int x, int, int c) { return static_cast<JSAMPLE>(c == 3 ? 0 : x * 16); },
        [](jpeg_compress_struct&) {});
}

// Goes in ahead of the image data, so after the header and any palette. `type` must be four
// letters, as Chunk writes it unchecked.
std::string WithChunk(std::string png, std::string_view type, std::string_view data) {
    png.insert(ImageDataAt(png), Chunk(type, data));
    return png;
}

std::string Animated(std::string png, int frames) {
    const std::size_t header = png.find("IHDR") - 4;
    const std::string size = png.substr(header + 8, 8);
    std::size_t at = 0;
    // Takes one chunk, so the picture's image data must fit in a single IDAT.
    const std::string imageData = TakeChunk(png, "IDAT", at);
    // Without the 8 bytes of length and type before the data and the 4 of checksum after it. The
    // view points into `imageData`, which must outlive it.
    const std::string_view compressed = std::string_view(imageData).substr(8, imageData.size() - 12);
    std::uint32_t sequence = 0;
    // Each frame covers the picture from its corner for a tenth of a second, and replaces what was there.
    const auto control = [&] {
        // The last string is given with its length because it starts with a zero byte, at which a
        // plain literal would end.
        return Chunk("fcTL", Word(sequence++) + size + Word(0) + Word(0) + std::string("\0\x01\0\x0a\0\0", 6));
    };
    // The picture's own data serves as the first frame, so a reader that ignores animation still
    // finds an ordinary PNG. Later frames repeat the same compressed data in fdAT chunks.
    std::string chunks = control() + imageData;
    for (int frame = 1; frame < frames; ++frame)
        chunks += control() + Chunk("fdAT", Word(sequence++) + std::string(compressed));
    // The frames go in first: the acTL chunk stands earlier in the file, and inserting it would
    // shift `at`. Its second number, 0, makes the animation repeat without end.
    png.insert(at, chunks);
    png.insert(header + 25, Chunk("acTL", Word(frames) + Word(0)));
    return png;
}

std::string PlainPng(PngKind kind) {
    constexpr int kSide = 5;
    // A kind that is not in the table makes `at` throw.
    const auto [colourType, bitDepth] =
        std::map<PngKind, std::pair<int, int>>{
            {PngKind::Grey16, {PNG_COLOR_TYPE_GRAY, 16}},
            {PngKind::GreyAlpha, {PNG_COLOR_TYPE_GRAY_ALPHA, 8}},
            {PngKind::TransparentPalette, {PNG_COLOR_TYPE_PALETTE, 8}},
            {PngKind::InterlacedRgb, {PNG_COLOR_TYPE_RGB, 8}},
            {PngKind::Rgba16, {PNG_COLOR_TYPE_RGB_ALPHA, 16}},
        }
            .at(kind);
    PngWriter writer(kSide, kSide, colourType, bitDepth,
                     kind == PngKind::InterlacedRgb ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE);
    // Each pixel is the byte 0x80, here palette index 128, so the palette must reach that far. All
    // 256 entries share one colour at a quarter of full opacity. Both tables must be set before
    // Write, which puts them out ahead of the image data.
    if (kind == PngKind::TransparentPalette) {
        std::vector<png_color> palette(256, {0x55, 0xa8, 0xf5});
        std::vector<png_byte> alpha(256, 0x40);
        png_set_PLTE(writer.png, writer.info, palette.data(), 256);
        png_set_tRNS(writer.png, writer.info, alpha.data(), 256, nullptr);
    }
    return writer.Write();
}

}  // namespace picture_files
