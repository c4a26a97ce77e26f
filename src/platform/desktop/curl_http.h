/*
 * An HTTP client over libcurl whose requests make progress only while Poll or WaitForRequests
 * runs.
 */
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/http.h"
#include "platform/transfer_limits.h"

namespace platform {

class CurlHttp : public HttpClient {
public:
    explicit CurlHttp(StallPatience patience = {});
    ~CurlHttp() override;

    HttpCall Send(HttpRequest request, HttpCall::Callback onDone) override;
    void WaitForRequests(double seconds) override;
    void Poll() override;

private:
    class Transfer;

    TransferLimits LimitsOf(const HttpRequest& request) const;

    void* multi_ = nullptr;  // Made for the first real request; most runs send none.
    // Owns each request from Send until the Poll that reports it.
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Upper bounds for the stall and connect limits of each request.
    StallPatience patience_;
};

}  // namespace platform
