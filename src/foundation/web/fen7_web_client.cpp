/*
 * Builds addresses from a shared base and sends GET and POST requests, all through MakeAction. The
 * base, `uri`, is filled on first need from AppConfig or set by GetDMConfigURL, so the order of
 * calls decides where later resources are looked for.
 */
#include "foundation/web/fen7_web_client.h"

#include "engine/core/json.h"
#include "foundation/app_config.h"
#include "foundation/web/responses.h"
#include "platform/http_owned.h"

using platform::HttpRequest;

bool Fen7WebClient::IsResponseValid(const std::string& responseText) {
    try {
        // True needs both readable JSON and a set `success`; malformed text counts as a failed
        // reply instead of throwing.
        return engine::FromJsonText<BaseResponse>(responseText).success;
    } catch (const engine::JsonError&) {
        return false;
    }
}

std::string Fen7WebClient::BuildAddress(const std::string& resource) {
    if (uri.empty()) uri = AppConfig::ServerUri();
    // Joined as they stand: any slash between them must come from one of the two.
    return uri + resource;
}

void Fen7WebClient::GetResource(const std::string& resource, Callback callback) {
    MakeAction(HttpRequest::Get(BuildAddress(resource)), std::move(callback));
}

void Fen7WebClient::PostResource(const std::string& resource,
                                 const engine::OrderedMap<std::string, std::string>& parameters, Callback callback) {
    platform::HttpForm form;
    for (const auto& [name, value] : parameters) form.AddField(name, value);
    MakeAction(HttpRequest::Post(BuildAddress(resource), std::move(form)), std::move(callback));
}

void Fen7WebClient::GetDMConfigURL(const std::string& url, Callback callback) {
    uri = url;
    MakeAction(HttpRequest::Get(url), std::move(callback));
}

void Fen7WebClient::MakeAction(HttpRequest request, Callback callback) {
    platform::SendRequest(*this, std::move(request), std::move(callback));
}
