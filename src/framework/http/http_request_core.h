#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "platform/http.h"

namespace Brasswick::Http {

// The framework's web client. The callback gets the finished request whatever became of it; without a callback nothing
// is sent. Nothing is retried; every request gives up as the platform client bounds it.
class HttpRequestCore : public engine::Component {
public:
    using Callback = platform::HttpCall::Callback;
    using Parameters = engine::OrderedMap<std::string, std::string>;
    using Sections = std::vector<platform::HttpForm::Section>;

    static engine::Ref<HttpRequestCore> Instance();

    // "?name=value&...". Names and values are percent-encoded here, so callers pass them as they are.
    static std::string ProcessParameters(const Parameters& parameters);

    // A reply longer than `mostReplyBytes` fails.
    void HTTPGET(const std::string& url, Callback callback, std::size_t mostReplyBytes = platform::kMostReplyBytes);
    void HTTPGET(const std::string& url, const Parameters& parameters, Callback callback,
                 std::size_t mostReplyBytes = platform::kMostReplyBytes);
    void HTTPPOST(const std::string& url, platform::HttpForm form, Callback callback,
                  std::size_t mostReplyBytes = platform::kMostReplyBytes);
    void HTTPPOST(const std::string& url, Sections sections, Callback callback);
    void HTTPPATCH(const std::string& url, platform::HttpForm form, Callback callback);
    void HTTPPATCH(const std::string& url, Sections sections, Callback callback);
    // For a request that sets more than its reply's length.
    void Send(platform::HttpRequest request, Callback callback);
};

}  // namespace Brasswick::Http
