// Making this device known to the cheats server.

#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/http/http_request_core.h"
#include "platform/device_facts.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace OrvelFramework::Cheats {
namespace {

using Brasswick::Http::HttpRequestCore;
using platform::Dialogs;
using platform::Facts;

// The server's reply, if it agrees. Otherwise the tester is told, under this heading, and `onError` runs.
std::optional<server::Response> Consent(const platform::HttpResponse& request, const std::string& heading,
                                        const CheatsManager::Action& onError) {
    // An empty reply skips the toast and the warning, so in that case `onError` is the only notice
    // given from here.
    const auto reply = ReadReply<server::Response>(request);
    // Any value of `success` other than 0 counts as agreement.
    if (reply && reply->success != 0) return reply;
    if (reply) {
        const std::string refusal = "Not subscribed (" + platform::ReplyStart(reply->message) + ")";
        Dialogs().Toast(heading + ": " + refusal);
        engine::log::Warning("{}", refusal);
    }
    // `onError` may be empty, as it is for SubscribeMe, and then a refusal ends with the toast.
    if (onError) onError();
    return std::nullopt;
}

}  // namespace

// The setting holds the server's root without a closing slash, since the path added here starts
// with one. The callers append their own part in the same way, such as "/game/devices".
std::string CheatsManager::productionDomain() {
    return platform::Settings().Get("servers.cheats") + "/api/v2/cheats";
}

// Sends this device's facts together with the address. The answer goes to OnSusbcribedSuccess with
// two empty actions, so the outcome shows only in toasts, the log and the stored preference.
void CheatsManager::SubscribeMe(const std::string& username, bool /*disableTokenCheck*/) {
    const Ref<HttpRequestCore> client = HttpRequestCore::Instance();
    if (!client) return;
    const std::string description = Facts().model + " (" + Facts().name + ")";
    engine::log::Info("DUI: {}", Facts().uniqueId);
    engine::log::Info("Device Description: {}", description);

    const Vec2 resolution = engine::screen::Pixels();
    platform::HttpForm form;
    form.AddField("deviceUniqueIdentifier", Facts().uniqueId);
    form.AddField("deviceDescription", description);
    form.AddField("OS", kReportedOS);
    form.AddField("mailAddress", username);
    form.AddField("tokenCM", "");
    form.AddField("bundleName", Facts().appId);
    // Height is `y` and width is `x`. The format rounds to whole numbers without a decimal point,
    // so 1920.0 is sent as "1920".
    form.AddField("resH", fmt::format("{:.0f}", resolution.y));
    form.AddField("resW", fmt::format("{:.0f}", resolution.x));
    form.AddField("framerate", std::to_string(engine::TheApplication().targetFrameRate));
    client->HTTPPOST(productionDomain() + "/game/devices", std::move(form),
                     [](const Request& request) { OnSusbcribedSuccess(request, {}, {}); });
}

// Runs for refusals as well as for agreement. Consent has by then reported a refusal and run
// `OnError`, so nothing is left to do but return.
void CheatsManager::OnSusbcribedSuccess(const Request& request, const Action& OnSuccess, const Action& OnError) {
    const auto reply = Consent(request, "SubscribeMe", OnError);
    if (!reply) return;
    const std::string message = platform::ReplyStart(reply->message);
    Dialogs().Toast("SubscribeMe: " + message);
    engine::log::Info("{}", message);
    // Stored only after the server has agreed, and before `OnSuccess`, so that the callback
    // already finds the device marked as subscribed.
    platform::Prefs().SetInt(kSubscribedKey, 1);
    if (OnSuccess) OnSuccess();
}

// Both actions come by value and are copied into the reply's lambda, so they stay valid even when
// the reply arrives after this method has returned. Without a client, neither of them runs.
void CheatsManager::VerifyMe(const std::string& key, Action OnSuccess, Action OnError) {
    const Ref<HttpRequestCore> client = HttpRequestCore::Instance();
    if (!client) return;
    platform::HttpForm form;
    form.AddField("deviceUniqueIdentifier", Facts().uniqueId);
    form.AddField("bundleName", Facts().appId);
    form.AddField("key", key);
    client->HTTPPOST(productionDomain() + "/game/verifyDevice", std::move(form),
                     [=](const Request& request) { OnVerifiedSuccess(request, OnSuccess, OnError); });
}

// The heading names an error because Consent shows it only on refusal; success has its own toast
// below.
void CheatsManager::OnVerifiedSuccess(const Request& request, const Action& OnSuccess, const Action& OnError) {
    if (!Consent(request, "VerifyMeError", OnError)) return;
    engine::log::Info("Verified");
    Dialogs().Toast("Verified");
    if (OnSuccess) OnSuccess();
}

}  // namespace OrvelFramework::Cheats
