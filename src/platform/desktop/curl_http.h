#pragma once

#include <memory>
#include <vector>

#include "platform/http.h"

namespace platform {

class CurlHttp : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    HttpCall Send(HttpRequest request, HttpCall::Callback onDone) override;
    void WaitForRequests(double seconds) override;
    void Poll() override;

private:
    class Transfer;

    void* multi_ = nullptr;  // Made for the first real request; most runs send none.
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
