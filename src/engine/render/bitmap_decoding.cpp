#include "engine/render/bitmap.h"

#include <cstdio>  // Before jpeglib.h, which needs it.

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

// Pictures from outside are read with every kind of work counted against a budget, so that a small file cannot keep a
// thread busy. Whatever needs memory is made before the libraries start or between their steps, never in a callback
// that a jump may leave.
namespace engine {
namespace {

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

// Why a picture was refused: every reason is said here, in one way. It holds its words itself, because a jump out of
// a decoder skips every destructor.
struct Refusal {
    char words[160] = "";

    explicit operator bool() const { return *words != '\0'; }

    template <class... Args>
    void Say(fmt::format_string<Args...> format, Args&&... args) {
        *fmt::format_to_n(words, sizeof words - 1, format, std::forward<Args>(args)...).out = '\0';
    }
    void SayTooLarge() { Say("larger than {} pixels a side", Bitmap::kLargestSide); }
    void SayCutShort() { Say("a PNG cut short"); }
    void SayDamaged(std::string_view kind, const char* message) { Say("a damaged {}: {}", kind, message); }
};

// Only for a size that a valid header gave: the pixels of the largest take 64 MB.
Bitmap Sized(std::uint32_t width, std::uint32_t height, Bitmap::DecodeWork& work) {
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    work.pictureBytes += static_cast<std::int64_t>(pixels * sizeof(std::uint32_t));
    return {static_cast<int>(width), static_cast<int>(height), std::vector<std::uint32_t>(pixels)};
}

// What a PNG holds, found by walking its chunks without reading them.
struct PngLayout {
    std::uint32_t width = 0, height = 0;
    std::size_t imageData = 0;  // Where the first chunk of image data starts, or 0 when there is none.
    std::size_t end = 0;        // Just past IEND, or 0 when the file stops before it; whatever follows is no picture.

    explicit PngLayout(std::string_view bytes) {
        const auto word = [&](std::size_t at) {
            const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
            return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        };
        for (std::size_t at = kPngStart.size(); at + 12 <= bytes.size();) {
            const std::size_t length = word(at);
            const std::string_view type = bytes.substr(at + 4, 4);
            if (length > bytes.size() - at - 12) return;
            if (type == "IHDR" && length >= 8) {
                width = word(at + 8);
                height = word(at + 12);
            }
            if (type == "IDAT" && !imageData) imageData = at;
            if (type == "IEND") {
                end = at + 12;
                return;
            }
            at += length + 12;
        }
    }
};

struct PngReading {
    Bitmap bitmap;
    Bitmap::DecodeWork work;
    int lastPass = 0;
    bool hadLastRow = false;  // Image data that ends early is taken without a word, leaving the rest blank.
    bool ended = false;
    bool runsOn = false;
    bool overMemory = false;
    Refusal refusal;
};

PngReading& ReadingOf(png_structp png) {
    return *static_cast<PngReading*>(png_get_error_ptr(png));
}

[[noreturn]] void StopPng(png_structp png) {
    png_longjmp(png, 1);
}

void SayOverMemory(Refusal& refusal) {
    refusal.Say("a PNG that asks for more than {} MB to decode", Bitmap::kMostPngMemory >> 20);
}

// Every allocation of libpng comes here, so that all that it asks for is bounded. Its own limit holds each chunk, but
// a file may carry hundreds of colour profiles, each inflated within that limit. It fails rather than jumps: libpng's
// own callers let go of what they held when memory runs out.
png_voidp TakePngMemory(png_structp png, png_alloc_size_t size) {
    auto& reading = *static_cast<PngReading*>(png_get_mem_ptr(png));
    if (size > static_cast<png_alloc_size_t>(Bitmap::kMostPngMemory - reading.work.pngMemory)) {
        reading.overMemory = true;
        return nullptr;
    }
    reading.work.pngMemory += static_cast<std::int64_t>(size);
    return std::malloc(size);
}

void StopIfOverMemory(png_structp png) {
    PngReading& reading = ReadingOf(png);
    if (!reading.overMemory) return;
    SayOverMemory(reading.refusal);
    StopPng(png);
}

void StartPngRows(png_structp png, png_infop info) {
    StopIfOverMemory(png);
    PngReading& reading = ReadingOf(png);
    const std::uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    png_set_expand(png);  // Palettes, grey of fewer than eight bits and transparent colours become whole channels.
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);  // 0xAARRGGBB, read as words on a little-endian machine.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Colours come out for a screen of sRGB, as libpng's simplified reader gives them: a picture that gives its own
    // gamma, by gAMA, sRGB or a profile that libpng knows, is corrected; one that gives none is taken as sRGB, or as
    // linear light when it has 16 bits a sample. The first call only says what a picture without a gamma has.
    png_set_alpha_mode(png, PNG_ALPHA_PNG, png_get_bit_depth(png, info) == 16 ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (png_set_interlace_handling(png) > 1) {
        // Each pass gives every row, empty or not, but passes without pixels are left out.
        for (int pass = 0; pass < 7; ++pass) {
            if (PNG_PASS_ROWS(height, pass) > 0 && PNG_PASS_COLS(width, pass) > 0) reading.lastPass = pass;
        }
    }
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4 ||
        width != static_cast<std::uint32_t>(reading.bitmap.width) ||
        height != static_cast<std::uint32_t>(reading.bitmap.height)) {
        reading.refusal.Say("a PNG of an unusual kind");
        StopPng(png);
    }
}

void TakePngRow(png_structp png, png_bytep row, std::uint32_t y, int pass) {
    StopIfOverMemory(png);
    PngReading& reading = ReadingOf(png);
    ++reading.work.pngRows;
    const auto height = static_cast<std::uint32_t>(reading.bitmap.height);
    if (y >= height) return;
    reading.hadLastRow |= pass == reading.lastPass && y == height - 1;
    auto* target = reinterpret_cast<png_bytep>(reading.bitmap.pixels.data() + std::size_t{y} * reading.bitmap.width);
    png_progressive_combine_row(png, target, row);
}

void ProcessPng(png_structp png, png_infop info, std::string_view bytes) {
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
}

// Nothing that needs destroying may be made between a setjmp and its end: the jump from libpng skips it.
// Reads what comes before the image data, which libpng checks, the header above all, before anything trusts the size
// that the header gives.
bool ReadPngHead(png_structp png, png_infop info, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Only the chunks that make the picture and its colours are read; the rest, text above all, are passed over
    // uninflated, at the cost of a checksum over their bytes.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    static constexpr png_byte kColourChunks[] = "gAMA\0cHRM\0sRGB\0iCCP";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kColourChunks, sizeof kColourChunks / 5);
    png_set_chunk_malloc_max(png, Bitmap::kMostPngMemory);
    // This reader stops inflating at the first byte past the last row, where the other would inflate all that follows
    // only to say that there was too much.
    png_set_progressive_read_fn(png, nullptr, &StartPngRows, &TakePngRow,
                                [](png_structp png, png_infop) { ReadingOf(png).ended = true; });
    ProcessPng(png, info, bytes);
    return png_get_image_width(png, info) > 0;  // Else the first chunk was no header.
}

bool ReadPngRows(png_structp png, png_infop info, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    ProcessPng(png, info, bytes);
    return true;
}

// Owns libpng's structures, whichever way the decoding ends.
struct PngDecoder {
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit PngDecoder(PngReading& reading) {
        png = png_create_read_struct_2(
            PNG_LIBPNG_VER_STRING, &reading,
            [](png_structp png, png_const_charp message) {
                PngReading& reading = ReadingOf(png);
                reading.overMemory ? SayOverMemory(reading.refusal) : reading.refusal.SayDamaged("PNG", message);
                StopPng(png);
            },
            [](png_structp png, png_const_charp message) {
                ReadingOf(png).runsOn |= std::string_view(message).starts_with("Extra compress");
            },
            &reading, &TakePngMemory, [](png_structp, png_voidp memory) { std::free(memory); });
        if (png) info = png_create_info_struct(png);
    }
    ~PngDecoder() {
        if (png) png_destroy_read_struct(&png, &info, nullptr);
    }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
};

std::optional<Bitmap> DecodePng(std::string_view bytes, Refusal& refusal, Bitmap::DecodeWork& work) {
    const PngLayout layout(bytes);
    if (!layout.end) {
        refusal.SayCutShort();  // libpng would take a file that was cut short after its image data.
        return std::nullopt;
    }
    constexpr auto kLargest = static_cast<std::uint32_t>(Bitmap::kLargestSide);
    if (layout.width > kLargest || layout.height > kLargest) {
        refusal.SayTooLarge();  // libpng says what is wrong with a header that has no size.
        return std::nullopt;
    }

    PngReading reading;
    const PngDecoder decoder(reading);
    // A file without image data is given whole, for libpng to say what is wrong with it.
    const std::size_t rows = layout.imageData ? layout.imageData : layout.end;
    bool read = decoder.info && ReadPngHead(decoder.png, decoder.info, bytes.substr(0, rows)) && layout.imageData &&
                !reading.overMemory;
    if (read) {
        const std::uint32_t width = png_get_image_width(decoder.png, decoder.info);
        const std::uint32_t height = png_get_image_height(decoder.png, decoder.info);
        if (!FitsTheCap(width, height)) {
            reading.refusal.SayTooLarge();
            read = false;
        } else {
            reading.bitmap = Sized(width, height, reading.work);
            read = ReadPngRows(decoder.png, decoder.info, bytes.substr(rows, layout.end - rows));
        }
    }
    work = reading.work;
    if (!decoder.info) {
        refusal.Say("not enough memory to read a PNG");
    } else if (reading.overMemory) {
        SayOverMemory(refusal);
    } else if (!read) {
        refusal = reading.refusal;
        if (!refusal) refusal.SayDamaged("PNG", "no picture in it");
    } else if (reading.runsOn) {
        refusal.Say("a PNG whose image data runs on past its rows");
    } else if (!reading.ended || !reading.hadLastRow) {
        refusal.SayCutShort();
    } else {
        return std::move(reading.bitmap);
    }
    return std::nullopt;
}

struct JpegReading {
    jpeg_error_mgr manager;  // First, so that libjpeg's pointer to it leads to the rest.
    jpeg_progress_mgr progress;
    std::jmp_buf bail;
    std::int64_t pictureBlocks = 0;
    int countedScan = 0;
    Bitmap::DecodeWork work;
    Refusal refusal;
};

JpegReading& ReadingOf(j_common_ptr jpeg) {
    return *reinterpret_cast<JpegReading*>(jpeg->err);
}

// What a valid file may ask for that this build of libjpeg does not do.
bool IsUnsupported(int messageCode) {
    switch (messageCode) {
        case JERR_BAD_PRECISION:
        case JERR_CONVERSION_NOTIMPL:
        case JERR_NOT_COMPILED:
        case JERR_NOTIMPL:
        case JERR_SOF_UNSUPPORTED:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void RefuseJpeg(j_common_ptr jpeg) {
    char message[JMSG_LENGTH_MAX];
    jpeg->err->format_message(jpeg, message);
    Refusal& refusal = ReadingOf(jpeg).refusal;
    IsUnsupported(jpeg->err->msg_code) ? refusal.Say("an unsupported JPEG: {}", message)
                                       : refusal.SayDamaged("JPEG", message);
    std::longjmp(ReadingOf(jpeg).bail, 1);
}

// Called before every row of blocks that is read, in every scan, and before the rows that are given out. Each scan
// walks all the blocks of its components, however little it holds, so those are what a JPEG is allowed.
void WatchJpeg(j_common_ptr common) {
    JpegReading& reading = ReadingOf(common);
    const auto& jpeg = *reinterpret_cast<j_decompress_ptr>(common);
    if (jpeg.input_scan_number == reading.countedScan) return;
    reading.countedScan = jpeg.input_scan_number;
    for (int i = 0; i < jpeg.comps_in_scan; ++i) {
        const jpeg_component_info& component = *jpeg.cur_comp_info[i];
        reading.work.jpegBlocks += std::int64_t{component.width_in_blocks} * component.height_in_blocks;
    }
    if (reading.work.jpegBlocks <= Bitmap::kMostJpegWalksOfEachBlock * reading.pictureBlocks) return;
    reading.refusal.Say("a JPEG whose scans walk its blocks more than {} times", Bitmap::kMostJpegWalksOfEachBlock);
    std::longjmp(reading.bail, 1);
}

// Owns libjpeg's structure, whichever way the decoding ends.
struct JpegDecoder {
    jpeg_decompress_struct jpeg{};
    JpegReading reading{};

    JpegDecoder() {
        jpeg.err = jpeg_std_error(&reading.manager);
        reading.manager.error_exit = &RefuseJpeg;
        // A damaged or cut-off file would be decoded with grey filling the gaps; that is no picture, so the first
        // warning ends the work.
        reading.manager.emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0) RefuseJpeg(jpeg);
        };
        reading.progress.progress_monitor = &WatchJpeg;
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg); }  // Nothing to do for one that was never made.
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
};

// Nothing that needs destroying may be made between a setjmp and its end: the jump from libjpeg skips it.
bool ReadJpegHeader(JpegDecoder& decoder, std::string_view bytes) {
    jpeg_decompress_struct& jpeg = decoder.jpeg;
    if (setjmp(decoder.reading.bail)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &decoder.reading.progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;
    if (!FitsTheCap(jpeg.image_width, jpeg.image_height)) {
        decoder.reading.refusal.SayTooLarge();
        return false;
    }
    for (int i = 0; i < jpeg.num_components; ++i) {
        decoder.reading.pictureBlocks +=
            std::int64_t{jpeg.comp_info[i].width_in_blocks} * jpeg.comp_info[i].height_in_blocks;
    }
    jpeg.out_color_space = JCS_EXT_BGRA;  // libjpeg refuses to give ink, CMYK, as light: that is "unsupported".
    return true;
}

bool ReadJpegRows(JpegDecoder& decoder, Bitmap& bitmap) {
    jpeg_decompress_struct& jpeg = decoder.jpeg;
    if (setjmp(decoder.reading.bail)) return false;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(bitmap.pixels.data() + std::size_t{jpeg.output_scanline} * bitmap.width);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, Refusal& refusal, Bitmap::DecodeWork& work) {
    JpegDecoder decoder;
    std::optional<Bitmap> bitmap;
    if (ReadJpegHeader(decoder, bytes)) {
        bitmap = Sized(decoder.jpeg.image_width, decoder.jpeg.image_height, decoder.reading.work);
        if (!ReadJpegRows(decoder, *bitmap)) bitmap.reset();
    }
    work = decoder.reading.work;
    if (bitmap) return bitmap;
    refusal = decoder.reading.refusal;
    if (!refusal) refusal.SayDamaged("JPEG", "no picture in it");
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::string* refusal, DecodeWork* work) {
    Refusal why;
    DecodeWork done;
    std::optional<Bitmap> bitmap;
    if (IsPng(bytes)) {
        bitmap = DecodePng(bytes, why, done);
    } else if (IsJpeg(bytes)) {
        bitmap = DecodeJpeg(bytes, why, done);
    } else {
        why.Say("neither a PNG nor a JPEG");
    }
    if (refusal) *refusal = why.words;
    if (work) *work = done;
    return bitmap;
}

}  // namespace engine
