/*
 * Switches panels on one by one, leaving the earlier ones visible; `step` counts those shown.
 */
#include "ui/shell/comic.h"

#include "ui/adaptation/screen_shape.h"

void Comic::OnStart() {
    step = 0;
    NextStep();
    if (IsTallScreen()) GetNode().SetScale(tallScreenScale);
}

void Comic::NextStep() {
    const int panelCount = static_cast<int>(comicPanels.size());
    if (step >= panelCount) {
        GetNode().SetActive(false);
        return;
    }
    comicPanels[step++]->SetActive(true);
    // With three panels, the third call starts this timer and a fourth closes the comic at once.
    if (step == panelCount) After(kLastPanelSeconds, [this] { GetNode().SetActive(false); });
}
