#pragma once

#include <string>

#include "engine/prelude.h"

namespace theme {

inline constexpr Color kInk = Color::Hex(0x3b2352);
inline constexpr Color kMuted = Color::Hex(0x7a6496);
inline constexpr Color kNight = Color::Hex(0x2a1740);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kCream = Color::Hex(0xfff4e6);
inline constexpr Color kLemon = Color::Hex(0xffe680);
inline constexpr Color kGold = Color::Hex(0xffb32e);
inline constexpr Color kPink = Color::Hex(0xf76aa8);
inline constexpr Color kRed = Color::Hex(0xf0436a);
inline constexpr Color kGreen = Color::Hex(0x4cc46e);
inline constexpr Color kMint = Color::Hex(0x3fcfc0);
inline constexpr Color kBlue = Color::Hex(0x55a8f5);
inline constexpr Color kViolet = Color::Hex(0x8355e0);

// A button's label shrinks this far on one line before it takes two, which would crowd its face.
inline constexpr float kOneLineDownTo = 15;

// The colours that buttons come in.
enum class Hue { Pink, Red, Orange, Gold, Green, Mint, Blue, Violet, Grey, Cream };

enum class Font {
    Title,     // 32, white with an outline: ribbons.
    Outlined,  // 24, white with an outline: buttons, and anything on a picture.
    OnDark,    // 20, white: dark pills.
    Heading,   // 28, ink.
    Body,      // 21, ink.
    Caption,   // 18, muted.
};

// Sorting orders, from the back to the front.
namespace order {
inline constexpr int kBackground = -100;
inline constexpr int kWorld = 0;
inline constexpr int kScreen = 100;
inline constexpr int kPopups = 200;
inline constexpr int kOverPopups = 300;  // Flying coins and toasts.
inline constexpr int kFramework = 400;   // The framework's popups and the testers' tools.
inline constexpr int kSplash = 500;      // Start-up screens and the curtain.
inline constexpr int kDropdown = 600;
inline constexpr int kDevice = 700;  // What a phone would show over the game: ads, sheets, dialogs.
}  // namespace order

// Where a part goes: its centre, measured from an anchor of its parent. With no size a picture has its own.
struct At {
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    Vec2 anchor = anchor::kCentre;
    bool stretches = false;
    Margins margins;

    // `down` from the top of the parent, or `up` from its bottom, to the centre of the part.
    static At Top(float down, Vec2 size = {0, 0}, float x = 0) { return {{x, -down}, size, anchor::kTop}; }
    static At Bottom(float up, Vec2 size = {0, 0}, float x = 0) { return {{x, up}, size, anchor::kBottom}; }
    static At Sized(float width, float height) { return {.size = {width, height}}; }
    static At Fill(Margins margins = {}) { return {.stretches = true, .margins = margins}; }
};

// What a label says: a text key, which follows the language, or with Plain a text as it stands.
struct Words {
    Words() = default;
    Words(const char* key) : key(key) {}
    Words(std::string key) : key(std::move(key)) {}

    bool IsEmpty() const { return key.empty() && plain.empty(); }

    std::string key;
    std::string plain;
};

inline Words Plain(std::string text) {
    Words words;
    words.plain = std::move(text);
    return words;
}

}  // namespace theme
