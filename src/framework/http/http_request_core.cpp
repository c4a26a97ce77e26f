/*
 * Builds GET, POST and PATCH requests and passes them to the platform client. The overloads feed
 * into one another: parameters become part of the address, sections become a multipart form, and
 * each path ends in Send, which starts the request only when a callback is set.
 */
#include "framework/http/http_request_core.h"

#include "framework/scene_instance.h"
#include "platform/http_owned.h"

namespace Brasswick::Http {

using platform::HttpForm;
using platform::HttpRequest;

engine::Ref<HttpRequestCore> HttpRequestCore::Instance() {
    return SceneInstance<HttpRequestCore>();
}

// Pairs keep the map's order: a=1 and b=2 give "?a=1&b=2". An empty map gives an empty text, which
// leaves the address as it was.
std::string HttpRequestCore::ProcessParameters(const Parameters& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        query += (query.empty() ? "?" : "&") + platform::EscapeUrl(name) + "=" + platform::EscapeUrl(value);
    }
    return query;
}

void HttpRequestCore::HTTPGET(const std::string& url, Callback callback, std::size_t mostReplyBytes) {
    HttpRequest request = HttpRequest::Get(url);
    request.mostReplyBytes = mostReplyBytes;
    Send(std::move(request), std::move(callback));
}

void HttpRequestCore::HTTPGET(const std::string& url, const Parameters& parameters, Callback callback,
                              std::size_t mostReplyBytes) {
    // The query is appended as it stands, so the address must not already hold a "?".
    HTTPGET(url + ProcessParameters(parameters), std::move(callback), mostReplyBytes);
}

void HttpRequestCore::HTTPPOST(const std::string& url, HttpForm form, Callback callback, std::size_t mostReplyBytes) {
    HttpRequest request = HttpRequest::Post(url, std::move(form));
    request.mostReplyBytes = mostReplyBytes;
    Send(std::move(request), std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, Sections sections, Callback callback) {
    // No limit is passed on, so the default reply length of the other overload applies.
    HTTPPOST(url, HttpForm{.sections = std::move(sections), .multipart = true}, std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, HttpForm form, Callback callback) {
    Send(HttpRequest::Patch(url, std::move(form)), std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, Sections sections, Callback callback) {
    HTTPPATCH(url, HttpForm{.sections = std::move(sections), .multipart = true}, std::move(callback));
}

void HttpRequestCore::Send(HttpRequest request, Callback callback) {
    if (callback) platform::SendRequest(*this, std::move(request), std::move(callback));
}

}  // namespace Brasswick::Http
