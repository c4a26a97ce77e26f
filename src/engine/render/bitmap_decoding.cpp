#include "engine/render/bitmap.h"

#include <cstdio>  // Before jpeglib.h, which needs it.

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <memory>

#include <fmt/format.h>

// Pictures from outside are read with every kind of work bounded, so that a small file cannot keep a thread busy.
namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Encoders write ten or so; thousands of scans only make the decoder go over the whole picture again.
constexpr int kMostJpegScans = 64;
// Text, colour profiles and the like are skipped, but a picture has no use for more than a few.
constexpr int kMostPngSideChunks = 64;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";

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

// Why a picture was refused. It holds its words itself, because a jump out of a decoder skips every destructor.
struct Refusal {
    char words[160] = "";

    template <class... Args>
    void Say(fmt::format_string<Args...> format, Args&&... args) {
        *fmt::format_to_n(words, sizeof words - 1, format, std::forward<Args>(args)...).out = '\0';
    }
    void SayTooLarge() { Say("larger than {} pixels a side", Bitmap::kLargestSide); }
    void SayTooSlow(std::chrono::milliseconds mostTime) { Say("not decoded within {} ms", mostTime.count()); }
};

Bitmap Sized(std::uint32_t width, std::uint32_t height) {
    return {static_cast<int>(width), static_cast<int>(height),
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

// What a PNG holds, found by walking its chunks without reading them.
struct PngLayout {
    int sideChunks = 0;
    bool whole = false;

    explicit PngLayout(std::string_view bytes) {
        const auto word = [&](std::size_t at) {
            const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
            return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        };
        for (std::size_t at = kPngStart.size(); at + 12 <= bytes.size();) {
            const std::size_t length = word(at);
            const std::string_view type = bytes.substr(at + 4, 4);
            if (length > bytes.size() - at - 12) return;
            if (type == "IEND") whole = at + 12 == bytes.size();
            sideChunks += (type[0] & 0x20) != 0;  // A small first letter marks a chunk that the picture can do without.
            at += length + 12;
        }
    }
};

struct PngReading {
    Clock::time_point deadline;
    std::chrono::milliseconds mostTime;
    Bitmap bitmap;
    int lastPass = 0;
    bool hadLastRow = false;  // Image data that ends early is taken without a word, leaving the rest blank.
    bool ended = false;
    bool runsOn = false;
    Refusal refusal;
};

PngReading& ReadingOf(png_structp png) {
    return *static_cast<PngReading*>(png_get_error_ptr(png));
}

[[noreturn]] void StopPng(png_structp png) {
    png_longjmp(png, 1);
}

void StartPngRows(png_structp png, png_infop info) {
    PngReading& reading = ReadingOf(png);
    const std::uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!FitsTheCap(width, height)) {
        reading.refusal.SayTooLarge();
        StopPng(png);
    }
    png_set_expand(png);  // Palettes, grey of fewer than eight bits and transparent colours become whole channels.
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);  // 0xAARRGGBB, read as words on a little-endian machine.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    if (png_set_interlace_handling(png) > 1) {
        // Each pass gives every row, empty or not, but passes without pixels are left out.
        for (int pass = 0; pass < 7; ++pass) {
            if (PNG_PASS_ROWS(height, pass) > 0 && PNG_PASS_COLS(width, pass) > 0) reading.lastPass = pass;
        }
    }
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) {
        reading.refusal.Say("a PNG of an unusual kind");
        StopPng(png);
    }
    reading.bitmap = Sized(width, height);
}

void TakePngRow(png_structp png, png_bytep row, std::uint32_t y, int pass) {
    PngReading& reading = ReadingOf(png);
    if (Clock::now() >= reading.deadline) {
        reading.refusal.SayTooSlow(reading.mostTime);
        StopPng(png);
    }
    const auto height = static_cast<std::uint32_t>(reading.bitmap.height);
    if (y >= height) return;
    reading.hadLastRow |= pass == reading.lastPass && y == height - 1;
    auto* target = reinterpret_cast<png_bytep>(reading.bitmap.pixels.data() + std::size_t{y} * reading.bitmap.width);
    png_progressive_combine_row(png, target, row);
}

// Nothing that needs destroying may be made between the setjmp and the end: the jump from libpng skips it.
bool ReadPng(png_structp png, png_infop info, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Only the chunks that make the picture are read; the rest, text above all, are passed over uninflated.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // This reader stops inflating at the first byte past the last row, where the other would inflate all that follows
    // only to say that there was too much.
    png_set_progressive_read_fn(png, nullptr, &StartPngRows, &TakePngRow,
                                [](png_structp png, png_infop) { ReadingOf(png).ended = true; });
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
    return true;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, Clock::time_point deadline, std::chrono::milliseconds mostTime,
                                std::string& refusal) {
    const PngLayout layout(bytes);
    if (!layout.whole) {
        refusal = "a PNG cut short";  // libpng would take a file that was cut short after its image data.
        return std::nullopt;
    }
    if (layout.sideChunks > kMostPngSideChunks) {
        refusal = "a PNG of more than " + std::to_string(kMostPngSideChunks) + " chunks besides the picture";
        return std::nullopt;
    }

    PngReading reading{.deadline = deadline, .mostTime = mostTime};
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &reading,
        [](png_structp png, png_const_charp message) {
            ReadingOf(png).refusal.Say("a damaged PNG: {}", message);
            StopPng(png);
        },
        [](png_structp png, png_const_charp message) {
            ReadingOf(png).runsOn |= std::string_view(message).starts_with("Extra compress");
        });
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const std::unique_ptr<void, std::function<void(void*)>> destroying(
        png, [&](void*) { png_destroy_read_struct(&png, &info, nullptr); });
    if (!info) {
        refusal = "not enough memory to read a PNG";
        return std::nullopt;
    }

    if (!ReadPng(png, info, bytes)) {
        refusal = reading.refusal.words;
    } else if (reading.runsOn) {
        refusal = "a PNG whose image data runs on past its rows";
    } else if (!reading.ended || !reading.hadLastRow) {
        refusal = "a PNG cut short";
    } else {
        return std::move(reading.bitmap);
    }
    return std::nullopt;
}

struct JpegReading {
    jpeg_error_mgr manager;  // First, so that libjpeg's pointer to it leads to the rest.
    jpeg_progress_mgr progress;
    std::jmp_buf bail;
    Clock::time_point deadline;
    std::chrono::milliseconds mostTime;
    Refusal refusal;
};

JpegReading& ReadingOf(j_common_ptr jpeg) {
    return *reinterpret_cast<JpegReading*>(jpeg->err);
}

[[noreturn]] void RefuseDamagedJpeg(j_common_ptr jpeg) {
    char message[JMSG_LENGTH_MAX];
    jpeg->err->format_message(jpeg, message);
    ReadingOf(jpeg).refusal.Say("a damaged JPEG: {}", message);
    std::longjmp(ReadingOf(jpeg).bail, 1);
}

// Called between every row of blocks that is read, in every scan, and between the rows that are given out.
void WatchJpeg(j_common_ptr jpeg) {
    JpegReading& reading = ReadingOf(jpeg);
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostJpegScans) {
        reading.refusal.Say("a JPEG of more than {} scans", kMostJpegScans);
    } else if (Clock::now() >= reading.deadline) {
        reading.refusal.SayTooSlow(reading.mostTime);
    } else {
        return;
    }
    std::longjmp(reading.bail, 1);
}

// Nothing that needs destroying may be made between the setjmp and the end: the jump from libjpeg skips it.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, Bitmap& bitmap) {
    if (setjmp(ReadingOf(reinterpret_cast<j_common_ptr>(&jpeg)).bail)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &ReadingOf(reinterpret_cast<j_common_ptr>(&jpeg)).progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;
    if (!FitsTheCap(jpeg.image_width, jpeg.image_height)) {
        ReadingOf(reinterpret_cast<j_common_ptr>(&jpeg)).refusal.SayTooLarge();
        return false;
    }
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    bitmap = Sized(jpeg.output_width, jpeg.output_height);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(bitmap.pixels.data() + std::size_t{jpeg.output_scanline} * bitmap.width);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, Clock::time_point deadline, std::chrono::milliseconds mostTime,
                                 std::string& refusal) {
    jpeg_decompress_struct jpeg{};
    JpegReading reading{.deadline = deadline, .mostTime = mostTime};
    jpeg.err = jpeg_std_error(&reading.manager);
    reading.manager.error_exit = &RefuseDamagedJpeg;
    // A damaged or cut-off file would be decoded with grey filling the gaps; that is no picture, so the first
    // warning ends the work.
    reading.manager.emit_message = [](j_common_ptr jpeg, int level) {
        if (level < 0) RefuseDamagedJpeg(jpeg);
    };
    reading.progress.progress_monitor = &WatchJpeg;
    Bitmap bitmap;
    const bool read = ReadJpeg(jpeg, bytes, bitmap);
    jpeg_destroy_decompress(&jpeg);
    if (read) return bitmap;
    refusal = *reading.refusal.words ? reading.refusal.words : "a damaged JPEG";
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::string* refusal, std::chrono::milliseconds mostTime) {
    const Clock::time_point deadline = Clock::now() + mostTime;
    std::string why;
    std::optional<Bitmap> bitmap;
    if (IsPng(bytes)) {
        bitmap = DecodePng(bytes, deadline, mostTime, why);
    } else if (IsJpeg(bytes)) {
        bitmap = DecodeJpeg(bytes, deadline, mostTime, why);
    } else {
        why = "neither a PNG nor a JPEG";
    }
    if (refusal) *refusal = std::move(why);
    return bitmap;
}

}  // namespace engine
