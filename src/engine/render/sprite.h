#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace engine {

// A picture to show, cheap to copy. An empty one shows nothing.
class Sprite {
public:
    Sprite() = default;
    // The art at a resource path, such as "Icons/coin". A missing one is logged once and is empty; so is "", silently.
    Sprite(std::string_view path);
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    static bool Exists(std::string_view path);
    static Sprite White();  // For plain areas of colour.
    // From the bytes of a picture file, as Bitmap::Decode bounds it; empty when they are not one, or are refused.
    static Sprite Decode(std::string_view bytes, std::string* refusal = nullptr);
    static Sprite Of(Bitmap bitmap);  // A picture the game made itself, such as a capture of the screen.

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string Name() const { return picture_ ? picture_->name : ""; }  // Its resource path, in lower case.
    Vec2 Size() const { return picture_ ? picture_->size : Vec2(0, 0); }
    Vec2 Pivot() const { return picture_ ? picture_->pivot : Vec2(0.5f, 0.5f); }
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

private:
    std::shared_ptr<const Picture> picture_;
};

}  // namespace engine
