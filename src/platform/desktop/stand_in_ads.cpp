/*
 * Imitates an advertisement network with test advertisements that the application draws. Calls are
 * recorded at once, while their outcomes wait in replies_ until Poll and are judged by the mode
 * and state at that time. Present hands an advertisement to the application, whose close callback
 * leads to Close and so to the reward and closing events. The offer wall is the exception: it
 * opens inside the call, and only its credit waits for Poll.
 */
#include "platform/desktop/stand_in_ads.h"

#include <fmt/core.h>

#include "engine/core/lists.h"
#include "platform/call_recorder.h"

namespace platform {
namespace {

const AdError kNoFill{1, "There is no advertisement to show"};
const AdError kCannotShow{2, "The advertisement could not be shown"};

}  // namespace

void StandInAds::SetMode(Mode newMode) {
    mode_ = newMode;
    // The queued announcement checks availability again on delivery. A switch to Ready and then to
    // None before the next poll therefore announces nothing.
    AnnounceVideo();
}

void StandInAds::SetMetadata(const std::string& name, const std::string& value) {
    Calls().Record(fmt::format("ads metadata {}={}", name, value));
}

void StandInAds::SetConsent(bool given) {
    Calls().Record(fmt::format("ads consent {}", given));
}

void StandInAds::Initialise(const std::string&, const std::vector<AdUnit>&) {
    Calls().Record("ads initialise");
    initialised_ = true;
    AnnounceVideo();
}

void StandInAds::UseClientSideRewards(bool on) {
    Calls().Record(fmt::format("ads client-side rewards {}", on));
}

void StandInAds::ValidateIntegration() {
    Calls().Record("ads validate");
}

void StandInAds::SetPaused(bool paused) {
    Calls().Record(fmt::format("ads paused {}", paused));
}

void StandInAds::ShowRewardedVideo() {
    Calls().Record("ads show video");
    replies_.Post([this] {
        if (!CanShow()) return onVideoShowFailed.Raise(kCannotShow);
        // A second request during a video is dropped without any event, since the first one still
        // reports its own end.
        if (engine::Contains(showing_, AdUnit::RewardedVideo)) return;
        onVideoOpened.Raise();
        Present(AdUnit::RewardedVideo);
    });
}

void StandInAds::LoadInterstitial() {
    Calls().Record("ads load interstitial");
    replies_.Post([this] {
        // Mode Fail still loads successfully; its failure comes only when the interstitial is to
        // be shown.
        if (!initialised_ || mode_ == Mode::None) return onInterstitialLoadFailed.Raise(kNoFill);
        interstitialLoaded_ = true;
        onInterstitialReady.Raise();
    });
}

void StandInAds::ShowInterstitial() {
    Calls().Record("ads show interstitial");
    replies_.Post([this] {
        // Showing uses up the loaded interstitial even if it then fails, so each attempt needs a
        // new load.
        const bool loaded = std::exchange(interstitialLoaded_, false);
        // An interstitial gives way to any advertisement on screen, whereas a video gives way only
        // to another video.
        if (!loaded || !CanShow() || !showing_.empty()) return onInterstitialShowFailed.Raise(kCannotShow);
        onInterstitialOpened.Raise();
        onInterstitialShown.Raise();
        Present(AdUnit::Interstitial);
    });
}

void StandInAds::ShowOfferWall() {
    Calls().Record("ads show offer wall");
    if (mode_ != Mode::Ready || !presentOfferWall) return;
    const auto credit = [this] { replies_.Post([this] { onOfferWallCredited.Raise(kOfferGems); }); };
    presentOfferWall({"Test offer wall",
                      fmt::format("Complete this test offer to earn {} gems.", kOfferGems),
                      {{"Complete", credit}, {"Close"}}});
}

void StandInAds::AnnounceVideo() {
    replies_.Post([this] {
        if (IsRewardedVideoAvailable()) onVideoAvailable.Raise();
    });
}

void StandInAds::Present(AdUnit unit) {
    // Listed before the application is called, so that Close finds the unit even if the
    // advertisement is closed from within presentAd.
    showing_.push_back(unit);
    onImpression.Raise(unit);
    presentAd({unit, kAdSeconds, [this, unit](bool watchedToTheEnd) { Close(unit, watchedToTheEnd); }});
}

void StandInAds::Close(AdUnit unit, bool watchedToTheEnd) {
    // Closing twice finds nothing to erase the second time, so one showing cannot pay out two
    // rewards.
    if (std::erase(showing_, unit) == 0) return;
    if (unit == AdUnit::Interstitial) return onInterstitialClosed.Raise();
    // The reward comes before the closing event, so a listener already knows on closing whether
    // the video was rewarded.
    if (watchedToTheEnd) onVideoRewarded.Raise();
    onVideoClosed.Raise();
}

}  // namespace platform
