#include "platform/http.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/quoting.h"
#include "engine/core/strings.h"

namespace platform {

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    sections.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    multipart = true;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, HttpForm form) {
    HttpRequest request = Get(std::move(url));
    request.method = "POST";
    if (form.multipart) {
        request.multipart = std::move(form.sections);
        return request;
    }
    std::vector<std::string> fields;
    for (const auto& field : form.sections) fields.push_back(EscapeUrl(field.name) + "=" + EscapeUrl(field.data));
    request.body = engine::Join(fields, "&");
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    return request;
}

HttpRequest HttpRequest::Patch(std::string url, HttpForm form) {
    HttpRequest request = Post(std::move(url), std::move(form));
    request.method = "PATCH";
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    HttpRequest request = Post(std::move(url), {});
    request.body = std::move(json);
    request.headers["Content-Type"] = "application/json";
    return request;
}

void HttpCall::Finish(HttpResponse response) const {
    const Callback onDone = std::exchange(state_->onDone, {});
    if (state_->cancelled) return;
    state_->response = std::move(response);
    try {
        if (onDone) onDone(*state_->response);
    } catch (const std::exception& error) {
        engine::log::Error("Handling a server's reply failed: {}", error.what());
    }
}

bool IsWebAddress(std::string_view url) {
    const std::string lowered = engine::ToLower(url);
    return lowered.starts_with("https://") || lowered.starts_with("http://");
}

std::string ReplyStart(std::string_view text) {
    return engine::QuotedStart(text);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char symbol : text) {
        const auto byte = static_cast<unsigned char>(symbol);
        const bool plain = byte < 0x80 && (std::isalnum(byte) || engine::Contains("-._~", {&symbol, 1}));
        escaped += plain ? std::string{symbol} : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace platform
