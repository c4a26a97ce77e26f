#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "platform/http.h"

namespace platform {

// Sends the request. The callback runs when it has finished, unless the owner is gone by then.
HttpCall SendRequest(const engine::Object& owner, HttpRequest request, HttpCall::Callback onDone);

// For routines:
//     const HttpCall call = Http().Send(request);
//     co_await Finished(call);
engine::Wait Finished(const HttpCall& call);

}  // namespace platform
