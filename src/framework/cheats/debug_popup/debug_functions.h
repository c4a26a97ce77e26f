#pragma once

#include "engine/prelude.h"
#include "services/ads/ad_manager.h"

// A panel of debug actions that is switched off in this game: it hides itself, and nothing shows it again.
class DebugFunctions : public Component {
public:
    void ShowAd() {
        AdManager::Instance()->RewardWithAd([](bool) {});
    }
    void DeleteProfile() {}

    void OnStart() override { GetNode().SetActive(false); }
};
