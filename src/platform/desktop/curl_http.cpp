/*
 * Runs HTTP requests on libcurl's multi interface, on the thread that polls. Send puts a Transfer
 * in the list; each Poll advances them all, takes out those that ended or were cancelled, and
 * reports them through their HttpCall. Results are therefore reported from Poll or WaitForRequests
 * and not from Send, even when a request fails at once. Transfers detach from the shared pool when
 * destroyed, so the pool must outlive them.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 10;
constexpr int kWaitSliceMilliseconds = 1;

}  // namespace

// One request from start to report. It owns the curl handle, headers and body and gathers the
// reply; End or Fail settles the outcome, which waits here until Poll calls Report.
class CurlHttp::Transfer {
public:
    Transfer(HttpCall call, const HttpRequest& request, const TransferLimits& limits)
        : call_(std::move(call)), mostBytes_(request.mostReplyBytes), limits_(limits) {
        response_.url = request.url;
    }
    // Curl keeps this object's address for its callbacks, so a copy would not be the one it writes
    // to.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // A request refused before Start has no handle, and nothing else to release.
        if (!easy_) return;
        // Curl wants the handle out of the pool before its cleanup. The headers and body go last,
        // because the handle refers to them.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        curl_mime_free(mime_);
    }

    void Start(CURLM* pool, const HttpRequest& request) {
        multi_ = pool;
        easy_ = curl_easy_init();
        // Lets Poll find the Transfer that belongs to a finished handle.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps curl from using signals for its timeouts, which could disturb other threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
        // With the next option, ends a transfer that stays below this speed for the whole stall
        // window; a steady one may go on until the overall limit.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits_.slowestBytesPerSecond));
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stallWindow.count()));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.whole.count()));
        // Refused at once when the server declares the length, and otherwise as the bytes come.
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBytes_));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

        for (const auto& [name, value] : request.headers)
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (request.method != "GET") SetBody(request);
        if (request.method != "GET" && request.method != "POST") {
            // SetBody has already chosen curl's POST handling, so for a method such as PUT only
            // the name is replaced.
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        // Curl never reports the end of a handle it did not accept, so without this the transfer
        // would stay in the list.
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Fail("The request could not be started");
    }

    // The order of the checks matters: a reply that Collect cuts off arrives as a write error, so
    // tooLong_ is tested before the general failure. A 404 becomes the error "HTTP 404" but keeps
    // its status and text, unlike a timeout.
    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (result == CURLE_FILESIZE_EXCEEDED || tooLong_) return RefuseTooLong();
        if (result == CURLE_OPERATION_TIMEDOUT) return GiveUp();
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        if (status >= kFirstErrorStatus) return Fail("HTTP " + std::to_string(status));
        ended_ = true;
    }

    void Fail(std::string reason) {
        response_.error = std::move(reason);
        ended_ = true;
    }

    // A cancelled call counts as no longer running, so the next Poll takes the transfer out and
    // destroys it, which stops the download.
    bool IsRunning() const { return !ended_ && !call_.IsCancelled(); }
    void Report() { call_.Finish(std::move(response_)); }

private:
    static std::size_t Collect(char* bytes, std::size_t size, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        // The text never exceeds mostBytes_, so the subtraction cannot wrap, while a sum could.
        // With a limit of 100 and 90 bytes held, 10 more fit and 11 are refused.
        if (length > transfer.mostBytes_ - transfer.response_.text.size()) {
            transfer.tooLong_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.response_.text.append(bytes, length);
        return length;
    }

    void RefuseTooLong() {
        engine::log::Warning("The reply from {} was refused: it holds more than {} bytes", ReplyStart(response_.url),
                             mostBytes_);
        response_.text.clear();
        Fail(fmt::format("The reply is longer than {} bytes", mostBytes_));
    }

    void GiveUp() {
        double seconds = 0;
        curl_easy_getinfo(easy_, CURLINFO_TOTAL_TIME, &seconds);
        // An address may come from a server's configuration, so only its start is quoted.
        engine::log::Warning("The request to {} ran out of time after {:.1f} s", ReplyStart(response_.url), seconds);
        // As if no server had answered: neither the start of a reply nor its status may pass for an answer.
        response_.status = 0;
        response_.text.clear();
        Fail("The server took too long");
    }

    void SetBody(const HttpRequest& request) {
        if (request.multipart.empty()) {
            // Set before the copy; otherwise curl would measure the body as a C string and stop at
            // its first zero byte.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
            return;
        }
        mime_ = curl_mime_init(easy_);
        for (const auto& section : request.multipart) {
            curl_mimepart* part = curl_mime_addpart(mime_);
            curl_mime_name(part, section.name.c_str());
            // Curl copies the data, so the request need not outlive Start.
            curl_mime_data(part, section.data.data(), section.data.size());
            if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
    }

    HttpCall call_;
    HttpResponse response_;
    std::size_t mostBytes_;
    TransferLimits limits_;
    bool tooLong_ = false;
    bool ended_ = false;
    // Borrowed from CurlHttp, and null until Start.
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_mime* mime_ = nullptr;
};

CurlHttp::CurlHttp(StallPatience patience) : patience_(patience) {}

CurlHttp::~CurlHttp() {
    // Must come before the pool's cleanup, since each transfer detaches itself from it. Requests
    // still under way are not reported.
    transfers_.clear();
    // The global set-up happens together with making the pool, so without a pool there is nothing
    // to undo.
    if (!multi_) return;
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

HttpCall CurlHttp::Send(HttpRequest request, HttpCall::Callback onDone) {
    const HttpCall call(std::move(onDone));
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(call, request, LimitsOf(request)));
    if (!IsWebAddress(request.url)) {
        // Only stored here; the next Poll reports it, after the caller has received its HttpCall.
        transfer.Fail("No server address");
        return call;
    }
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    transfer.Start(multi_, request);
    return call;
}

TransferLimits CurlHttp::LimitsOf(const HttpRequest& request) const {
    // The client's patience can only shorten a request's own limits: 30 s to connect with a
    // patience of 10 s gives 10 s.
    TransferLimits limits = LimitsFor(request);
    limits.stallWindow = std::min(limits.stallWindow, patience_.stallWindow);
    limits.connect = std::min(limits.connect, patience_.connect);
    return limits;
}

// Polls at least once, even for 0 seconds. Requests sent by callbacks meanwhile are waited for as
// well, within the same deadline.
void CurlHttp::WaitForRequests(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (Poll(); !transfers_.empty() && std::chrono::steady_clock::now() < deadline; Poll()) {
        // Sleeps until there is traffic or the slice is over, so the loop does not spin.
        if (multi_) curl_multi_poll(multi_, nullptr, 0, kWaitSliceMilliseconds, nullptr);
    }
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;

    int remaining = 0;
    if (multi_) curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = multi_ ? curl_multi_info_read(multi_, &remaining) : nullptr) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->End(message->data.result);
    }

    // Taken out of the list first: a callback may send the next request.
    std::vector<std::unique_ptr<Transfer>> ended;
    // Besides those that curl has just finished, this finds cancelled transfers and those that
    // failed without reaching curl.
    for (auto& transfer : transfers_) {
        if (!transfer->IsRunning()) ended.push_back(std::move(transfer));
    }
    // The moves leave null pointers behind, which must be gone before a callback or the next Poll
    // meets the list.
    std::erase(transfers_, nullptr);
    for (const auto& transfer : ended) transfer->Report();
}

}  // namespace platform
