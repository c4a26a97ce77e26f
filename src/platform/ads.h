#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/device.h"

namespace platform {

enum class AdUnit { RewardedVideo, Interstitial };

struct AdError {
    int code = 0;
    std::string description;
};

// The advertising service. Every request is answered by events, on the main thread, after the call has returned.
class AdNetwork : public Service {
public:
    virtual void SetMetadata(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void Initialise(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void UseClientSideRewards(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void ShowOfferWall() = 0;

    engine::Event<> onVideoAvailable, onVideoOpened, onVideoRewarded, onVideoClosed;
    engine::Event<const AdError&> onVideoShowFailed;

    engine::Event<> onInterstitialReady, onInterstitialShown, onInterstitialOpened, onInterstitialClicked,
        onInterstitialClosed;
    engine::Event<const AdError&> onInterstitialLoadFailed, onInterstitialShowFailed;

    // With the gems earned, once the wall has closed. A credit carries no id: the wall takes it as delivered once the
    // listeners have returned, and never credits it again.
    engine::Event<int> onOfferWallCredited;
    engine::Event<AdUnit> onImpression;
};

inline AdNetwork& Ads() {
    return Get<AdNetwork>();
}

}  // namespace platform
