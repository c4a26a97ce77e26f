#include "scenes/common_popups.h"

#include "scenes/collection/collection_popups.h"
#include "scenes/puzzles/puzzle_gallery.h"
#include "scenes/rewards/reward_popups.h"
#include "scenes/shell/small_popups.h"
#include "scenes/store/store_popups.h"
#include "scenes/theme/theme.h"

namespace {

void BuildBlockingOverlay(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupBlockingOverlay>(
        popups, "PopupBlockingOverlay",
        {.close = theme::PopupLook::Close::None, .ribbon = false, .fullScreen = true, .darkness = 0.5f});
    theme::Spin(theme::Picture(panel, "Spinner", "Ui/spinner").GetNode(), 1.2f);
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
