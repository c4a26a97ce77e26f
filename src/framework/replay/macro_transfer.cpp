#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/http/http_request_core.h"
#include "platform/device_facts.h"

namespace OrvelFramework::Cheats {

using Brasswick::Http::HttpRequestCore;
using platform::Facts;

std::string server::Macro::ToString() const {
    return fmt::format("IDMacro: {}Name: {}Description: {}device: {}version: {}creationTime: {}macro: {}", idMacro,
                       name, description, device ? device->description : "", version, creationTime, macro);
}

void CheatsManager::UploadMacro(const std::string& name, const std::string& descripcion, const std::string& macro,
                                engine::DateTime creationTime, std::function<void(int)> OnSuccess) {
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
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
    if (!reply) return;
    if (reply->success != 1) return engine::log::Warning("Error uploading macro: {}", reply->message);
    OnSuccess(reply->insertId);
    engine::log::Info("Macro uploaded: {}", reply->insertId);
}

void CheatsManager::DownloadMacro(int idMacro, std::function<void(const Macro&)> OnSuccess) {
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    if (!web) return;
    const HttpRequestCore::Parameters query{
        {"bundleName", Facts().appId}, {"version", Facts().appVersion}, {"deviceUniqueIdentifier", Facts().uniqueId}};
    web->HTTPGET(fmt::format("{}/game/macros/{}", productionDomain(), idMacro), query,
                 [OnSuccess](const Request& request) { OnDownloadMacroSuccess(request, OnSuccess); });
}

void CheatsManager::OnDownloadMacroSuccess(const Request& request, const std::function<void(const Macro&)>& OnSuccess) {
    const auto reply = ReadReply<MacroData>(request);
    if (!reply) return;
    const std::string described = reply->message ? reply->message->ToString() : "";
    if (reply->success != 1 || !reply->message) return engine::log::Warning("Error downloading macro: {}", described);
    OnSuccess(*reply->message);
    engine::log::Info("Definitions: {} for {} version", described, Facts().appVersion);
}

}  // namespace OrvelFramework::Cheats
