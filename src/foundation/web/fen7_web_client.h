#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/http.h"

// Requests to the maker's web server. A callback runs whether its request succeeded or not.
class Fen7WebClient : public Singleton<Fen7WebClient> {
public:
    using Callback = platform::HttpCall::Callback;

    static bool IsResponseValid(const std::string& responseText);

    std::string BuildAddress(const std::string& resource);
    void GetResource(const std::string& resource, Callback callback);
    void PostResource(const std::string& resource, const engine::OrderedMap<std::string, std::string>& parameters,
                      Callback callback);
    // Fetches a whole address, which is the base of later ones.
    void GetDMConfigURL(const std::string& url, Callback callback);

    std::string uri;

private:
    void MakeAction(platform::HttpRequest request, Callback callback);
};
