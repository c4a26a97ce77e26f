#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/http.h"
#include "platform/transfer_limits.h"

namespace platform {

class CurlHttp : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    HttpCall Send(HttpRequest request, HttpCall::Callback onDone) override;
    void WaitForRequests(double seconds) override;
    void Poll() override;

    // Only for tests, which must see a server that stalls, or never takes the connection, given up on without waiting
    // the shipped limits. Each request's own limit stays when it is shorter; the whole-transfer ceiling stays.
    void ShortenLimitsForTests(std::chrono::seconds stallWindow, std::chrono::milliseconds connect = kLongestConnect);

private:
    class Transfer;

    TransferLimits LimitsOf(const HttpRequest& request) const;

    void* multi_ = nullptr;  // Made for the first real request; most runs send none.
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::chrono::seconds testStallWindow_ = kStallWindow;
    std::chrono::milliseconds testConnect_ = kLongestConnect;
};

}  // namespace platform
