#pragma once

#include <functional>

#include "platform/ads.h"
#include "platform/desktop/reply_queue.h"
#include "platform/dialogs.h"

namespace platform {

// A short advertisement with a countdown and a skip.
struct TestAd {
    AdUnit unit = AdUnit::RewardedVideo;
    int seconds = 0;
    std::function<void(bool watchedToTheEnd)> close;
};

class StandInAds : public AdNetwork {
public:
    enum class Mode {
        Ready,  // Every advertisement shows.
        None,   // There is nothing to show.
        Fail,   // Advertisements are announced, but fail to show.
    };

    static constexpr int kAdSeconds = 3;
    static constexpr int kOfferGems = 5;

    void SetMode(Mode newMode);

    void SetMetadata(const std::string& name, const std::string& value) override;
    void SetConsent(bool given) override;
    void Initialise(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void UseClientSideRewards(bool on) override;
    void ValidateIntegration() override;
    void SetPaused(bool paused) override;

    bool IsRewardedVideoAvailable() const override { return initialised_ && mode_ != Mode::None; }
    void ShowRewardedVideo() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;

    void ShowOfferWall() override;
    void Poll() override { replies_.Deliver(); }

    // Set by the application. Without them nothing can be shown.
    std::function<void(TestAd)> presentAd;
    std::function<void(Dialog)> presentOfferWall;

private:
    void AnnounceVideo();
    void Present(AdUnit unit);
    void Close(AdUnit unit, bool watchedToTheEnd);
    bool CanShow() const { return initialised_ && mode_ == Mode::Ready && presentAd; }

    ReplyQueue replies_;
    Mode mode_ = Mode::Ready;
    bool initialised_ = false;
    bool interstitialLoaded_ = false;
    std::vector<AdUnit> showing_;
};

}  // namespace platform
