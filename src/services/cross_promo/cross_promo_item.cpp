/*
 * Shows one advertisement and takes it away again. SetData comes first, as ShowItem does nothing
 * without a picture. ShowItem remembers its direction, and HideItem without an argument uses that
 * to choose between an exit animation and closing at once. Both ways end in
 * FinishedHidingAnimation, which switches the node off.
 */
#include "services/cross_promo/cross_promo_item.h"

#include "platform/http_owned.h"
#include "ui/links/minor_gate.h"

namespace BrasswickCrossPromo {
namespace {

namespace log = engine::log;

constexpr double kExitStartsWithinSeconds = 0.1;

struct ItemEvents {
    Event<> closed;
};

}  // namespace

Event<>& CrossPromoItem::OnCloseCrossPromo() {
    return RunLocal<ItemEvents>().closed;
}

void CrossPromoItem::SetData(const CrossPromoPromotedApplication& app, const Sprite& picture) {
    _isLoaded = static_cast<bool>(picture);
    _adApp = app;
    promoImage->sprite = picture;
}

void CrossPromoItem::ShowItem(AdDirection direction, Ref<Node> newParent) {
    if (!_isLoaded) return;
    // An exit still running from the last hide would switch the node off in the middle of this
    // show.
    exit_.Stop();
    GetNode().SetActive(true);
    newParent ? GetNode().SetParent(*newParent) : GetNode().SetAsLastSibling();
    _isShowing = true;
    ReportImpression();

    if (!animatorController) animatorController = GetNode().GetInChildren<Animator>();
    // Without an animator the direction becomes None, so a later HideItem() closes at once.
    _showDirection = animatorController ? direction : AdDirection::None;
    if (animatorController) animatorController->Rebind();
    if (_showDirection != AdDirection::None)
        animatorController->SetTrigger(direction == AdDirection::Top ? "Top" : "Pop");
}

void CrossPromoItem::HideItem(AdDirection direction) {
    if (_isShowing && direction != AdDirection::None && animatorController) {
        // A second hide during the exit lets the first one finish and does not start the animation
        // over.
        if (!exit_.IsRunning()) exit_ = StartRoutine(RunningExitAnimation());
        return;
    }
    if (_isShowing) OnCloseCrossPromo().Raise();
    FinishedHidingAnimation();
}

void CrossPromoItem::GoToGame() {
    const std::string url = _adApp.GetStoreURL();
    log::Info("[CrossPromo] open url: {}", platform::ReplyStart(url));
    OpenLinkThroughMinorGate(url);
}

void CrossPromoItem::ReportImpression() {
    if (!_adApp.impressionUrl.empty()) StartRoutine(TrackImpression(_adApp.name, _adApp.impressionUrl));
}

// Takes its own strings, since the reply can arrive after SetData has put another game in this
// item.
Routine CrossPromoItem::TrackImpression(std::string appName, std::string uri) {
    const platform::HttpCall call = platform::Http().Send(platform::HttpRequest::Get(uri));
    co_await platform::Finished(call);
    const platform::HttpResponse& reply = call.Response();
    if (reply.Failed()) {
        log::Error("[CrossPromo] Impression tracking {}: {} for app: {}", reply.status == 0 ? "Error" : "HTTP Error",
                   reply.error, platform::ReplyStart(appName));
    } else {
        log::Info("[CrossPromo] Impression tracking Received: {} for app: {}", platform::ReplyStart(reply.text),
                  platform::ReplyStart(appName));
    }
}

Routine CrossPromoItem::RunningExitAnimation() {
    animatorController->SetTrigger("Exit");
    // The trigger needs a moment to take effect. Until then the finished entrance would still read
    // as 1 or more, and the loop below would end before the exit began.
    co_await Seconds(kExitStartsWithinSeconds);
    while (AnimatorIsPlaying()) co_await NextFrame();
    co_await NextFrame();
    FinishedHidingAnimation();
}

void CrossPromoItem::FinishedHidingAnimation() {
    _isShowing = false;
    GetNode().SetActive(false);
}

}  // namespace BrasswickCrossPromo
