#include "platform/http_owned.h"

#include "engine/core/event.h"

namespace platform {

HttpCall SendRequest(const engine::Object& owner, HttpRequest request, HttpCall::Callback onDone) {
    return Http().Send(std::move(request), engine::OwnedBy(owner, std::move(onDone)));
}

engine::Wait Finished(const HttpCall& call) {
    return engine::Until([call] { return call.IsDone(); });
}

}  // namespace platform
