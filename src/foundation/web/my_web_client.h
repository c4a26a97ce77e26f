#pragma once

#include "platform/http.h"

// Makes requests that give up after six seconds.
struct MyWebClient {
    static constexpr int kTimeoutMilliseconds = 6000;

    static platform::HttpRequest GetWebRequest(std::string address) {
        auto request = platform::HttpRequest::Get(std::move(address));
        request.timeoutMilliseconds = kTimeoutMilliseconds;
        return request;
    }
};
