/*
 * Adds the popups that several scenes share to one parent node. The blocking overlay is built
 * here, and the rest come from the builders of their own features.
 */
#include "scenes/common_popups.h"

#include "scenes/collection/collection_popups.h"
#include "scenes/puzzles/puzzle_gallery.h"
#include "scenes/rewards/reward_popups.h"
#include "scenes/shell/small_popups.h"
#include "scenes/store/store_popups.h"
#include "scenes/theme/theme.h"
#include "ui/effects/idle_motions.h"

namespace {

void BuildBlockingOverlay(Node& popups) {
    // The overlay has neither a ribbon nor a close button, so a player cannot dismiss it from its
    // own panel; the code that shows it must also hide it.
    auto [popup, panel] = theme::Popup<PopupBlockingOverlay>(
        popups, "PopupBlockingOverlay",
        {.close = theme::PopupLook::Close::None, .ribbon = false, .fullScreen = true, .darkness = 0.5f});
    theme::Picture(panel, "Spinner", "Ui/spinner").GetNode().Add<RotateAllTheTime>().speed = -300;
}

}  // namespace

void BuildCommonPopups(Node& popups) {
    BuildBlockingOverlay(popups);
    BuildCollectionPopups(popups);
    BuildPuzzleGallery(popups);
    BuildRewardPopups(popups);
    BuildQuitAndOfferWallPopups(popups);
    BuildStorePopups(popups);
}
