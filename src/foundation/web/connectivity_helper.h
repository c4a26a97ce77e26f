#pragma once

#include <functional>
#include <string>

#include "foundation/singleton.h"
#include "platform/http.h"

// Tells the real internet from a captive portal by looking for a word in a well-known page.
class ConnectivityHelper : public Singleton<ConnectivityHelper> {
public:
    enum class Status { NONE, CHECKING, OFFLINE, ONLINE };
    using Callback = std::function<void(const platform::HttpCall&, Status)>;

    ConnectivityHelper();

    // The callback hears CHECKING in every frame of the wait, and then the result.
    void CheckInternetReachability(Callback callback);

    Status status = Status::NONE;
    float timeout = 3;  // Seconds.
    std::string captiveUrl;
    std::string captiveStringToCheck = "Google";

private:
    engine::Routine Check(Callback callback);
};
