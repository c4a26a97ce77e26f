/*
 * Redeems a typed code by asking up to two servers in turn. The code goes to the rewards server
 * first, and when the reply holds no reward bundles, the cheats server is asked and the cheat it
 * returns is applied. One deadline, passed along through the callbacks, bounds both requests. The
 * static steps know no field, so they report through events shared by the whole run, to which each
 * field subscribes.
 */
#include "framework/cheats/codes/http_password_request.h"

#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/codes/typed_code.h"
#include "framework/cheats/registry/cheat_definition.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/http/http_request_core.h"
#include "platform/device_facts.h"
#include "platform/preferences.h"
#include "platform/settings.h"

using namespace OrvelFramework::Cheats;
using Brasswick::Http::HttpRequestCore;
using platform::Facts;
using platform::HttpResponse;

namespace {

constexpr std::size_t kMostRewardBytes = 64 << 10;  // A few bundles of coins and gems.
constexpr std::size_t kMostCheatBytes = 256 << 10;  // A cheat's variables and calls.
using Clock = std::chrono::steady_clock;
// Less than this left is no time to ask a server.
constexpr std::chrono::milliseconds kLeastUsefulTime{100};

// Kept per run and not per field, because the steps that raise these events are static and may
// outlast the field that began them.
struct Outcomes {
    HttpPasswordRequest::SuccessCheatEvent success;
    HttpPasswordRequest::FailCheatEvent failure;
    Event<> unreadable;
    Event<const std::string&> refused;
};

// Turns an exception from a reply handler into an outcome, so that the fields still hear an end to
// the redemption.
void ReportUnreadable(const std::exception& error, const HttpResponse& request) {
    LogUnreadableReply(error.what(), request);
    HttpPasswordRequest::OnUnreadableReply().Raise();
}

// A setting that is no number, or is zero or negative, leaves the default of 30 seconds. A setting
// of "5000" gives five.
std::chrono::milliseconds LongestCode() {
    const std::optional<int> set = engine::ParseInt(platform::Settings().Get(HttpPasswordRequest::kLongestCodeSetting));
    return set && *set > 0 ? std::chrono::milliseconds(*set) : HttpPasswordRequest::kLongestCode;
}

// On the clock that the requests are bounded by, which is real time whatever clock the game runs on.
Clock::time_point CodeDeadline() {
    return Clock::now() + LongestCode();
}

// Negative once the deadline has passed, so callers must compare before using the result as a
// timeout. Fractions are dropped: 99.9 milliseconds left count as 99.
int MillisecondsUntil(Clock::time_point deadline) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

}  // namespace

HttpPasswordRequest::SuccessCheatEvent& HttpPasswordRequest::OnSuccessCheat() {
    return RunLocal<Outcomes>().success;
}

HttpPasswordRequest::FailCheatEvent& HttpPasswordRequest::OnFailCheat() {
    return RunLocal<Outcomes>().failure;
}

Event<>& HttpPasswordRequest::OnUnreadableReply() {
    return RunLocal<Outcomes>().unreadable;
}

Event<const std::string&>& HttpPasswordRequest::OnRefusedCheat() {
    return RunLocal<Outcomes>().refused;
}

std::string HttpPasswordRequest::RewardsURL() {
    return platform::Settings().Get("servers.rewards") + "/api/claimV2/";
}

// Passes the shared outcomes on to this field's own events, so they are raised for codes begun
// elsewhere too. A refused cheat arrives here as a plain error, without its reason.
void HttpPasswordRequest::OnCreate() {
    if (_acceptButton) _acceptButton->onClick.Subscribe(*this, &HttpPasswordRequest::OnButtonClick);
    OnSuccessCheat().Subscribe(*this, [this](const auto& reward, const auto&) { OnRequestSuccess.Raise(reward); });
    OnFailCheat().Subscribe(*this, [this](Failure) { OnRequestError.Raise(); });
    OnRefusedCheat().Subscribe(*this, [this](const std::string&) { OnRequestError.Raise(); });
}

std::string HttpPasswordRequest::inputText() const {
    const Ref<InputField> field = _inputField ? _inputField : _inputFieldUI;
    return field ? field->Text() : "";
}

// Writes to both fields where both exist, although inputText() reads just one, so that they show
// the same text.
void HttpPasswordRequest::SetInputText(const std::string& text) {
    for (const Ref<InputField> field : {_inputField, _inputFieldUI}) {
        if (field) field->SetText(text);
    }
}

// The client is checked before OnRequestStart is raised because CallSafeCodeCheat() returns
// without any event when there is none. A listener that shows a wait would then never be told to
// end it.
void HttpPasswordRequest::OnButtonClick() {
    const std::string text = inputText();
    if (!HttpRequestCore::Instance() || text.empty()) return;
    OnRequestStart.Raise();
    RedeemCheat(text);
}

void HttpPasswordRequest::RedeemCheat(const std::string& text) {
    const TypedCode typed = TypedCode::Split(text);
    std::string parameters;
    CheatsManager::CleanParameters(typed.parameter, parameters);
    CallSafeCodeCheat(typed.code, parameters);
}

void HttpPasswordRequest::CallSafeCodeCheat(const std::string& cheat, const std::string& parameters) {
    const Ref<HttpRequestCore> client = HttpRequestCore::Instance();
    if (!client) return;
    // The lower-case form is what both servers and the listeners get from here on, so "Gift" and
    // "GIFT" are one code to them.
    const std::string code = engine::ToLower(cheat);
    platform::HttpForm form;
    form.AddField("uuid", Facts().uniqueId);
    // The server expects the code escaped once more than the form does.
    form.AddField("reward", engine::Replace(platform::EscapeUrl(code), "%20", "+"));
    // Fixed once, before the first request, and captured by the callback. With the default of
    // 30,000 milliseconds, a rewards server that takes 12,000 leaves about 18,000 for the cheats
    // server.
    const Clock::time_point deadline = CodeDeadline();
    auto request = platform::HttpRequest::Post(RewardsURL(), std::move(form));
    request.mostReplyBytes = kMostRewardBytes;
    request.timeoutMilliseconds = MillisecondsUntil(deadline);
    client->Send(std::move(request), [=](const HttpResponse& reply) { OnSuccess(reply, code, parameters, deadline); });
}

// Receives replies that failed as well, where a status of 0 means that the server gave no answer.
// That fact travels on to the cheats server's step, which needs it to name the failure.
void HttpPasswordRequest::OnSuccess(const HttpResponse& request, const std::string& cheat,
                                    const std::string& parameters, Deadline deadline) {
    try {
        // An empty result and a reward without bundles both lead on to the cheats server. A
        // JsonError does not: it ends the redemption as unreadable.
        const std::optional<RewardResponse> reward = RewardResponseParser::ParseData(request.text);
        if (!reward) LogUnreadableReply("Cheats server response invalid", request);
        if (!reward || !reward->bundles) return AskCheatsServer(cheat, parameters, request.status != 0, deadline);
        engine::log::Info("Success");
        OnSuccessCheat().Raise(reward, cheat);
    } catch (const engine::JsonError& error) {
        ReportUnreadable(error, request);
    }
}

// Skips the rewards server, so no earlier server can have failed to answer, and the code starts a
// deadline of its own. The cheat is sent in the case it was given.
void HttpPasswordRequest::CallOrvelCheat(const std::string& cheat, const std::string& parameters) {
    AskCheatsServer(cheat, parameters, true, CodeDeadline());
}

void HttpPasswordRequest::AskCheatsServer(const std::string& cheat, const std::string& parameters,
                                          bool everyEarlierServerAnswered, Deadline deadline) {
    const Ref<HttpRequestCore> client = HttpRequestCore::Instance();
    if (!client) return;
    const int leftMilliseconds = MillisecondsUntil(deadline);
    // Also catches a deadline already passed, where the value is negative. With 99 milliseconds
    // left the code ends as no connection, with 100 the request is still sent.
    if (leftMilliseconds < kLeastUsefulTime.count()) {
        engine::log::Warning("No time is left to ask the cheats server about {}", cheat);
        return OnFailCheat().Raise(Failure::NoConnection);
    }
    HttpRequestCore::Parameters query;
    // The device's id goes along only while this preference is 1.
    if (platform::Prefs().GetInt(CheatsManager::kSubscribedKey) == 1) query["dui"] = Facts().uniqueId;
    query["bundleName"] = Facts().appId;
    query["version"] = Facts().appVersion;
    query["lrc"] = std::to_string(CheatsManager::GetCheatUses(cheat));
    if (!parameters.empty()) query["params"] = parameters;
    auto request = platform::HttpRequest::Get(CheatsManager::productionDomain() + "/game/redeem/" +
                                              platform::EscapeUrl(cheat) + HttpRequestCore::ProcessParameters(query));
    request.mostReplyBytes = kMostCheatBytes;
    request.timeoutMilliseconds = leftMilliseconds;
    client->Send(std::move(request),
                 [=](const HttpResponse& reply) { OnSuccessNew(reply, cheat, everyEarlierServerAnswered); });
}

// Ends the redemption, whatever the reply. If the rewards server gave no answer and this one then
// says no, the outcome is NoConnection and not Refused, because the first might have known the
// code.
void HttpPasswordRequest::OnSuccessNew(const HttpResponse& request, const std::string& cheat,
                                       bool everyEarlierServerAnswered) {
    // A refusal counts only when every server that the code needed has answered.
    const Failure failure =
        everyEarlierServerAnswered && request.status != 0 ? Failure::Refused : Failure::NoConnection;
    // Applying the cheat happens inside this block too, and every std::exception is caught, where
    // OnSuccess() catches only JSON errors. A cheat that throws is therefore told as an unreadable
    // reply.
    try {
        const auto reply = CheatDefinition::CheatResponseParser::ParseData(request.text);
        if (!reply) {
            LogUnreadableReply("OrvelCheats server response invalid", request);
            if (request.Failed()) engine::log::Warning("Error: {}", request.error);
            OnFailCheat().Raise(failure);
        } else if (reply->success != 1) {
            OnFailCheat().Raise(failure);
            engine::log::Warning("Error : {}", platform::ReplyStart(request.text));
        } else {
            engine::log::Info("Success");
            // Only a cheat that took effect is a success, whatever the server thought of the code.
            const auto refusal = CheatsManager::RedeemJSONCheats(reply->bundle.json, cheat);
            // The optional holds the reason for a refusal, so an empty one means that the cheat
            // took effect.
            refusal ? OnRefusedCheat().Raise(*refusal) : OnSuccessCheat().Raise(std::nullopt, cheat);
        }
    } catch (const std::exception& error) {
        ReportUnreadable(error, request);
    }
}
