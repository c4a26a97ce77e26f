#pragma once

#include <string>
#include <string_view>

// Picture files of every kind that a server may send. The hostile ones are small and within every cap, yet would
// keep a decoder busy for as long as they liked.
namespace picture_files {

// A grey progressive JPEG with exactly `scans` scans. Beyond the 704 that an encoder can give a grey picture, the
// last scan is repeated, which a decoder takes with a warning.
std::string ManyScanJpeg(int side, int scans);

// A PNG of a few pixels with `count` compressed text chunks, half zTXt and half iTXt, each inflating to `textBytes`.
std::string TextLadenPng(int count, int textBytes);

// A PNG of one pixel whose image data inflates to about `megabytes` more than its one row.
std::string OverflowingPng(int megabytes);

enum class PngKind { Grey16, GreyAlpha, TransparentPalette, InterlacedRgb, Rgba16 };

// A 5 x 5 PNG of this kind whose every byte of pixels is 0x80. A palette's colours are all 0x55a8f5, with alpha 0x40.
std::string PlainPng(PngKind kind);

// A 5 x 10 PNG whose image data ends after five rows.
std::string CutShortPng();

// A PNG of 45 bytes: a header that claims `side` x `side` pixels, and the end, with no image data between.
std::string EmptyPng(int side);
// The same with a header whose checksum is wrong.
std::string DamagedHeaderPng(int side);

// A colour progressive JPEG of soft shapes, as a photograph would compress.
std::string PhotoJpeg(int width, int height);

// A CMYK JPEG, which is valid but is not shown.
std::string InkJpeg(int side);

// The PNG with a chunk of this type and data just before its image data.
std::string WithChunk(std::string png, std::string_view type, std::string_view data);

// An animated PNG of `frames` frames, the first of which is the picture itself; the others repeat it.
std::string Animated(std::string png, int frames);

struct PhotoPngKind {
    int bitDepth = 8;
    bool alpha = false;
    bool interlaced = false;
};

// A PNG of the same soft shapes, written as an ordinary encoder would, and within the cap on a download.
std::string PhotoPng(int width, int height, PhotoPngKind kind);

}  // namespace picture_files
