#pragma once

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
        engine::Sprite picture;  // Decoded, ready to show.
    };

    bool HasNextAdInfo(ImageSize size) const { return _placementAds.contains(size); }
    const AdInfo& GetNextAdInfo(ImageSize size) const { return _placementAds.at(size); }
    void SetAdInfoForPlacements(ImageSize size, AdInfo ad) { _placementAds[size] = std::move(ad); }
    void SetEmptyAdInfoForPlacements(ImageSize size) { _placementAds.erase(size); }

private:
    std::map<ImageSize, AdInfo> _placementAds;
};

}  // namespace CrossPromo
