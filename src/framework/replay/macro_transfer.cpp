/*
 * Sends recorded macros to the server and fetches them back by number. The outcome comes back in a
 * request callback: the caller's `OnSuccess` runs only for a parsed reply whose `success` is 1,
 * and a failed one ends in a toast. An upload's short reply is parsed inside the callback, while a
 * download's goes through `ReadReplyOffTheFrame` first.
 */
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/http/http_request_core.h"
#include "platform/device_facts.h"
#include "platform/dialogs.h"

namespace OrvelFramework::Cheats {

using Brasswick::Http::HttpRequestCore;
using platform::Facts;

namespace {

// 8 << 20 is 8,388,608 bytes. Only the download passes this limit.
constexpr std::size_t kMostMacroBytes = 8 << 20;  // Hours of touches.

}  // namespace

std::string server::Macro::ToString() const {
    // The parts run together without separators, and the whole script is among them, so the
    // download shortens the result before logging it. Without a device its part stays empty.
    return fmt::format("IDMacro: {}Name: {}Description: {}device: {}version: {}creationTime: {}macro: {}", idMacro,
                       name, description, device ? device->description : "", version, creationTime, macro);
}

void CheatsManager::UploadMacro(const std::string& name, const std::string& descripcion, const std::string& macro,
                                engine::DateTime creationTime, std::function<void(int)> OnSuccess) {
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    // Without an `HttpRequestCore` nothing is sent, and neither `OnSuccess` nor a toast follows.
    if (!web) return;
    const platform::HttpForm form{{{"macro", macro},
                                   {"name", name},
                                   {"description", descripcion},
                                   {"deviceUniqueIdentifier", Facts().uniqueId},
                                   {"bundleName", Facts().appId},
                                   {"version", Facts().appVersion},
                                   {"creationTime", creationTime.ToString()}}};
    web->HTTPPOST(productionDomain() + "/game/macros", form,
                  [OnSuccess](const Request& request) { OnUploadMacroSuccess(request, OnSuccess); });
}

void CheatsManager::OnUploadMacroSuccess(const Request& request, const std::function<void(int)>& OnSuccess) {
    const auto reply = ReadReply<Response>(request);
    if (!reply || reply->success != 1) {
        // The toast is the bare "Failed to upload macro" when there is no reply or its message is
        // empty. Otherwise the start of the message follows after a colon.
        const std::string message = reply ? platform::ReplyStart(reply->message) : "";
        if (reply) engine::log::Warning("Error uploading macro: {}", message);
        const std::string why = message.empty() ? "" : ": " + message;
        return platform::Dialogs().Toast("Failed to upload macro" + why, platform::ToastLength::Long);
    }
    // `OnSuccess` must hold a function, since calling an empty `std::function` throws.
    OnSuccess(reply->insertId);
    engine::log::Info("Macro uploaded: {}", reply->insertId);
}

void CheatsManager::DownloadMacro(int idMacro, std::function<void(const Macro&)> OnSuccess) {
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    if (!web) return;
    const HttpRequestCore::Parameters query{
        {"bundleName", Facts().appId}, {"version", Facts().appVersion}, {"deviceUniqueIdentifier", Facts().uniqueId}};
    web->HTTPGET(
        fmt::format("{}/game/macros/{}", productionDomain(), idMacro), query,
        [OnSuccess, idMacro](const Request& request) {
            // Parsed off the frame, since a macro may be long.
            ReadReplyOffTheFrame<MacroData>(OfRoot(), request, [OnSuccess, idMacro](auto reply, const Request&) {
                // One toast covers each way to fail: no reply, a `success` other than 1, or no
                // macro in the reply.
                if (!OnDownloadMacroSuccess(reply, OnSuccess))
                    platform::Dialogs().Toast(fmt::format("Failed to download macro {}", idMacro),
                                              platform::ToastLength::Long);
            });
        },
        kMostMacroBytes);
}

bool CheatsManager::OnDownloadMacroSuccess(const std::optional<MacroData>& reply,
                                           const std::function<void(const Macro&)>& OnSuccess) {
    if (!reply) return false;
    const std::string described = reply->message ? reply->message->ToString() : "";
    // Here `message` is the macro itself. It is checked apart from `success`, because it is
    // dereferenced below.
    if (reply->success != 1 || !reply->message) {
        engine::log::Warning("Error downloading macro: {}", platform::ReplyStart(described));
        return false;
    }
    OnSuccess(*reply->message);
    engine::log::Info("Definitions: {} for {} version", platform::ReplyStart(described), Facts().appVersion);
    return true;
}

}  // namespace OrvelFramework::Cheats
