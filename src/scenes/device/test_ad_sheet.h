#pragma once

#include "engine/prelude.h"
#include "platform/desktop/stand_in_ads.h"

// Fills the screen until its countdown has run out or "Skip" is tapped.
void ShowTestAd(Node& sheets, const platform::TestAd& ad);
