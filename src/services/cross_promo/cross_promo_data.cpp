/*
 * Turns the server's reply into a configuration. Parse gives nothing for text that is not JSON or
 * holds no data, then drops games and pictures whose names can't serve as plain file names, so
 * that cache paths can be built from the rest. The names of the picture sizes come from one table.
 */
#include "services/cross_promo/cross_promo_data.h"

#include "engine/core/json.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace BrasswickCrossPromo {
namespace {

struct SizeNames {
    std::string_view value, onServer;
};

// In the order of ImageSize, whose value is the index: Banner is 4 and so finds BANNER_640x100. A
// size added to the enum needs its row at the same place.
constexpr std::array<SizeNames, 7> kSizeNames{{
    {"InterstitialLandscape", "INTERSTITIAL_LANDSCAPE_2048x1536"},
    {"InterstitialPortrait", "INTERSTITIAL_PORTRAIT_1536x2048"},
    {"InlineRectangle", "INLINE_RECTANGLE_600x500"},
    {"Rectangle", "RECTANGLE_800x800"},
    {"Banner", "BANNER_640x100"},
    {"LargeBanner", "LARGE_BANNER_640x200"},
    {"Icon", "ICON_128x128"},
}};

// A game's id and a picture's name make a path in the cache, and so are quoted whole in the log.
bool IsSafeName(std::string_view name) {
    constexpr std::size_t kLongestFileName = 255;  // What file systems take.
    return platform::IsPlainFileName(name) && name.size() <= kLongestFileName;
}

void DropUnsafeNames(std::vector<CrossPromoPromotedApplication>& apps) {
    std::erase_if(apps, [](const auto& app) { return !IsSafeName(app.id); });
    for (CrossPromoPromotedApplication& app : apps)
        std::erase_if(app.media, [](const auto& media) { return !IsSafeName(media.filename); });
}

}  // namespace

std::string_view NameOf(ImageSize size) {
    return kSizeNames.at(static_cast<std::size_t>(size)).value;
}

std::string_view CrossPromoMedia::ImageSizeString(ImageSize size) {
    return kSizeNames.at(static_cast<std::size_t>(size)).onServer;
}

std::string CrossPromoPromotedApplication::GetStoreURL() const {
    // The server's own click address wins. The store page is built from googleId when that address
    // is empty.
    if (!clickUrl.empty()) return clickUrl;
    return platform::Settings().Get("links.storeDetails") + "?id=" + platform::EscapeUrl(googleId);
}

std::optional<CrossPromoData> CrossPromoData::Parse(std::string_view text) {
    try {
        auto parsed = engine::FromJsonText<CrossPromoData>(text);
        if (!parsed.data) return std::nullopt;
        DropUnsafeNames(parsed.data->application.crossSale);
        return parsed;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace BrasswickCrossPromo
