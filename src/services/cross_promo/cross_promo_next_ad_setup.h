#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "engine/render/sprite.h"
#include "services/cross_promo/cross_promo_data.h"

namespace CrossPromo {

// The advertisement that is ready to be shown next, for each picture size.
class CrossPromoNextAdSetup {
public:
    using ImageSize = BrasswickCrossPromo::ImageSize;

    struct AdInfo {
        BrasswickCrossPromo::CrossPromoPromotedApplication app;
        BrasswickCrossPromo::CrossPromoMedia media;
        engine::Sprite picture;  // Decoded, ready to show; empty when it is decoded only as it shows.
    };

    bool HasNextAdInfo(ImageSize size) const { return _placementAds.contains(size); }
    const AdInfo& GetNextAdInfo(ImageSize size) const { return _placementAds.at(size); }
    void SetAdInfoForPlacements(ImageSize size, AdInfo ad) { _placementAds[size] = std::move(ad); }
    const AdInfo* Find(const std::function<bool(const AdInfo&)>& matches) const {
        const auto found =
            std::ranges::find_if(_placementAds, [&](const auto& entry) { return matches(entry.second); });
        return found == _placementAds.end() ? nullptr : &found->second;
    }
    void SetEmptyAdInfoForPlacements(ImageSize size) { _placementAds.erase(size); }

private:
    std::map<ImageSize, AdInfo> _placementAds;
};

}  // namespace CrossPromo
