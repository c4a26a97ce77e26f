#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "platform/device.h"

namespace platform {

// Fields in the order they were added. Sent URL-encoded, or as multipart once it holds a file.
struct HttpForm {
    struct Section {
        std::string name;
        std::string data;
        std::string fileName = {};
        std::string contentType = {};
    };

    void AddField(std::string name, std::string value) { sections.push_back({std::move(name), std::move(value)}); }
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream");

    std::vector<Section> sections;
    bool multipart = false;
};

// What a reply may hold unless its request says otherwise.
inline constexpr std::size_t kMostReplyBytes = 1 << 20;

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, HttpForm form);
    static HttpRequest Patch(std::string url, HttpForm form);
    static HttpRequest PostJson(std::string url, std::string json);

    std::string method = "GET";
    std::string url;
    engine::OrderedMap<std::string, std::string> headers;
    std::string body;
    std::vector<HttpForm::Section> multipart;  // Sent in place of the body.
    // In real time. 0 leaves the request to the limits of platform/transfer_limits.h; more than they allow is what
    // they allow.
    int timeoutMilliseconds = 0;
    // A longer reply fails, with nothing of it kept: a server must not be able to fill the memory or the disk.
    std::size_t mostReplyBytes = kMostReplyBytes;
};

struct HttpResponse {
    bool Failed() const { return !error.empty(); }

    std::string url;
    int status = 0;     // 0 when no server answered, or it ran out of time.
    std::string error;  // Set for a network failure and for a status of 400 or more.
    std::string text;
};

// A request that was sent. Dropping the handle does not end the request.
class HttpCall {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    bool IsDone() const { return state_->response.has_value(); }
    const HttpResponse& Response() const { return state_->response.value(); }
    // The transfer stops, the call is never done and its callback does not run.
    void Cancel() const { state_->cancelled = true; }

    // For clients.
    explicit HttpCall(Callback onDone) : state_(std::make_shared<State>(State{std::move(onDone)})) {}
    bool IsCancelled() const { return state_->cancelled; }
    void Finish(HttpResponse response) const;

private:
    struct State {
        Callback onDone;
        std::optional<HttpResponse> response = {};
        bool cancelled = false;
    };

    std::shared_ptr<State> state_;
};

// Components send through platform/http_owned.h, so that a reply never reaches an owner that is gone.
class HttpClient : public Service {
public:
    // The callback runs on the main thread, in a later poll, whether the request succeeded or not. An address that is
    // not http or https, as when a server's setting is empty, fails without touching the network. A request that
    // runs out of its limits (platform/transfer_limits.h) fails as if no server had answered, with a warning that
    // names its address.
    virtual HttpCall Send(HttpRequest request, HttpCall::Callback onDone = {}) = 0;

    // Blocks until nothing is in flight or the real seconds have passed. For runs on simulated time.
    virtual void WaitForRequests(double seconds) = 0;
};

inline HttpClient& Http() {
    return Get<HttpClient>();
}

bool IsWebAddress(std::string_view url);
// The start of a reply, for the log, which should neither fill up nor keep all that a server sent.
std::string ReplyStart(std::string_view text);
// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace platform
