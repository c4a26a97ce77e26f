/*
 * Leads out of the game by two routes: the privacy policy and store links pass the minor gate,
 * while the handlers that take a url go straight to the platform.
 */
#include "ui/links/open_url_behaviour.h"

#include "platform/links.h"
#include "ui/links/minor_gate.h"
#include "ui/util/util.h"

void OpenUrlBehaviour::GoToPrivacyPolicy() {
    OpenLinkThroughMinorGate(Util::GetPrivacyPolicyUrl());
}

void OpenUrlBehaviour::RateUs() {
    OpenLinkThroughMinorGate(Util::GetStoreUrl());
}

void OpenUrlBehaviour::OpenUrl(const std::string& url) {
    platform::Links().Open(url);
}

void GoToWebsite::Go_to_website(const std::string& url) {
    platform::Links().Open(url);
}
