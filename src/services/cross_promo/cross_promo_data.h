#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

// The configuration that the cross-promotion server sends. The fields' names are those of its reply.
namespace BrasswickCrossPromo {

// This game's ids in the stores. Found with resources::Load at kPath.
struct CrossPromoID {
    static constexpr char kPath[] = "CrossPromo/CrossPromoID";

    std::string appleId;
    std::string googleId;
};

enum class ImageSize {
    InterstitialLandscape,
    InterstitialPortrait,
    InlineRectangle,
    Rectangle,
    Banner,
    LargeBanner,
    Icon
};
std::string_view NameOf(ImageSize size);

// How an advertisement comes into view.
enum class AdDirection { None, Top, Pop };

struct CrossPromoMedia {
    // What `imageSize` holds for a picture of that size.
    static std::string_view ImageSizeString(ImageSize size);

    std::string filename;
    std::string imageSize;
    bool enabled = false;
    ENGINE_FIELDS(filename, imageSize, enabled)
};

struct CrossPromoPromotedApplication {
    std::string GetStoreURL() const;

    std::string id;
    std::string name;
    std::string appleId;
    std::string googleId;
    std::vector<CrossPromoMedia> media;
    int weight = 0;
    std::string impressionUrl;
    std::string clickUrl;
    ENGINE_FIELDS(id, name, appleId, googleId, media, weight, impressionUrl, clickUrl)
};

struct CrossPromoCurrentApplication {
    std::string id;
    std::string name;
    std::string appleId;
    std::string googleId;
    int spacingLength = 0;  // The fewest seconds between two impressions.
    std::vector<CrossPromoPromotedApplication> crossSale;
    ENGINE_FIELDS(id, name, appleId, googleId, spacingLength, crossSale)
};

struct CrossPromoConfig {
    CrossPromoCurrentApplication application;
    std::string cdnUrl;
    ENGINE_FIELDS(application, cdnUrl)
};

struct CrossPromoData {
    // Nothing for a text that is not a configuration. Entries whose id or file name would lead out of the picture
    // cache are left out.
    static std::optional<CrossPromoData> Parse(std::string_view text);

    std::optional<CrossPromoConfig> data;
    ENGINE_FIELDS(data)
};

}  // namespace BrasswickCrossPromo
