#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "foundation/singleton.h"

// Where a cloud sign-in would go. The game has none: this is ready at once and never calls back.
class CloudLoginManager : public Singleton<CloudLoginManager> {
public:
    bool IsReady() const { return ready; }
    bool IsAvailable() const { return true; }
    void SignIn(const std::function<void()>& onSignedIn = {});
    void SignOut(const std::function<void()>& /*onSignedOut*/ = {}) {}
    void AuthCallback(bool success, const std::string& error);

    void OnStart() override;

    bool ready = false;
    engine::Event<> OnIsUserSignedIn;
};
