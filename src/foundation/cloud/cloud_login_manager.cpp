/*
 * Becomes ready on either path through OnStart, since SignIn also just sets ready and ignores the
 * callback it is given.
 */
#include "foundation/cloud/cloud_login_manager.h"

#include "engine/core/log.h"
#include "foundation/utils/utils.h"
#include "platform/preferences.h"

namespace {

constexpr const char* kStatusKey = "GooglePlayStatus";
constexpr int kSignInFailed = 2;

}  // namespace

void CloudLoginManager::OnStart() {
    // AuthCallback stores a failed sign-in in the preferences, so a later start finds it here and
    // skips SignIn.
    if (Utils::IsAmazon() || platform::Prefs().GetInt(kStatusKey) == kSignInFailed) {
        ready = true;
    } else {
        SignIn();
    }
}

void CloudLoginManager::SignIn(const std::function<void()>& /*onSignedIn*/) {
    engine::log::Info("Google Play No signing in");
    ready = true;
}

void CloudLoginManager::AuthCallback(bool success, const std::string& /*error*/) {
    if (!success) platform::Prefs().SetInt(kStatusKey, kSignInFailed);
    ready = true;
    OnIsUserSignedIn.Raise();
}
