/*
 * Fetches the probe page in a routine, reports to the callback while it waits, and settles
 * `status` from the page's text. Checks that overlap share `status`, so the last to finish decides
 * it.
 */
#include "foundation/web/connectivity_helper.h"

#include "engine/core/frame_time.h"
#include "engine/core/strings.h"
#include "platform/settings.h"

ConnectivityHelper::ConnectivityHelper() : captiveUrl(platform::Settings().Get("servers.connectivityProbe")) {}

void ConnectivityHelper::CheckInternetReachability(Callback callback) {
    // Set before the routine starts, so the caller sees CHECKING as soon as this returns.
    status = Status::CHECKING;
    StartRoutine(Check(std::move(callback)));
}

engine::Routine ConnectivityHelper::Check(Callback callback) {
    const platform::HttpCall call = platform::Http().Send(platform::HttpRequest::Get(captiveUrl));
    const double deadline = engine::Time().realNow + timeout;
    while (!call.IsDone() && engine::Time().realNow < deadline) {
        callback(call, Status::CHECKING);
        co_await engine::NextFrame();
    }
    call.Cancel();

    // A portal may answer successfully with its own page, so success alone is not enough: the text
    // must also hold the expected word.
    const bool online =
        call.IsDone() && !call.Response().Failed() && engine::Contains(call.Response().text, captiveStringToCheck);
    status = online ? Status::ONLINE : Status::OFFLINE;
    callback(call, status);
}
