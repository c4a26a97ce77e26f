#pragma once

#include <optional>
#include <set>

#include "engine/prelude.h"
#include "services/cross_promo/cross_promo_item.h"
#include "services/cross_promo/cross_promo_next_ad_setup.h"
#include "services/cross_promo/refused_pictures.h"

namespace BrasswickCrossPromo {

// Advertises the studio's other games. It keeps one picture of each size downloaded and checked, and the full-screen
// one decoded, so that a launch never waits to show it.
class CrossPromoManager : public Component {
public:
    static constexpr char PlayPrefsJsonKey[] = "CrossPromoManager.configData";
    static constexpr char PlayPrefsTimeKey[] = "CrossPromoManager.configTimeStamp";
    static constexpr char PlayPrefsLastImpressionTimeKey[] = "CrossPromoManager.lastImpressionTimeStamp";

    static Ref<CrossPromoManager> Instance();

    // Each answers whether an advertisement is now on screen. One whose picture was not kept decoded answers false, and
    // shows a moment later, once its picture is decoded again.
    bool ShowBanner(AdDirection direction);
    bool ShowIcon(AdDirection direction);
    bool ShowRectangle(AdDirection direction);
    bool ShowPopup(AdDirection direction);
    bool ShowFullscreen(Ref<Node> newParent = {});
    bool ShowItem(CrossPromoItem& item, ImageSize imageSize, AdDirection direction, Ref<Node> newParent);

    void LoadConfigIfNecessary();
    Routine LoadConfig();
    void ActivateConfig(const CrossPromoData& configData);
    Routine PrepareNextAd(ImageSize imageSize);

    void OnCreate() override;

    int configCacheTime = 3600;  // Seconds.
    Ref<Node> bannerPositionTransform;
    Ref<Node> iconPositionTransform;
    Template largeBannerPrefab, popupPrefab, rectanglePrefab, iconPrefab;
    Template fullscreenPrefabLandscape, fullscreenPrefabPortrait;

private:
    struct Placement {
        const Template& prefab;
        ImageSize size;
        Ref<Node> position = {};
        Ref<Node> parent = {};
    };

    // Makes `item` on first use. A failure is logged and answers false.
    bool Show(Ref<CrossPromoItem>& item, const Placement& placement, AdDirection direction);
    bool IsTooEarly() const;
    bool LoadPreparedAd(CrossPromoItem& item, ImageSize imageSize);
    Routine ShowOnceDecoded(Ref<CrossPromoItem> item, ImageSize imageSize, AdDirection direction, Ref<Node> newParent);
    // The picture of a placement that is ready with this file.
    const Sprite* Prepared(const std::string& path) const;

    std::optional<CrossPromoConfig> config_;
    CrossPromo::CrossPromoNextAdSetup _nextAdSetup;
    Ref<CrossPromoItem> _largeBanner, _icon, _popup, _rectangle, _fullscreen;
    RefusedPictures refused_;
    std::set<std::string> preparing_;        // Paths in the cache.
    std::set<std::string> failedDownloads_;  // Addresses, asked for again at the next launch.
};

}  // namespace BrasswickCrossPromo
