/*
 * Scales or shifts the listed nodes once on a tall screen, and leaves them as laid out on others.
 */
#include "ui/adaptation/tall_screen_adapters.h"

#include "ui/adaptation/screen_shape.h"

void iPhoneScaler::OnStart() {
    if (!IsTallScreen()) return;
    for (const Ref<Node>& node : toScale) node->SetScale(scale);
}

bool IPhoneXUIAdjuster::IsResolution(int w, int h) {
    return engine::screen::Pixels() == Vec2(w, h);
}

void IPhoneXUIAdjuster::OnCreate() {
    if (!IsTallScreen()) return;
    // The offset adds to the current position, so a second call would move the nodes again.
    for (const Ref<Node>& node : rectsToOffset) node->SetPosition(node->Position() + Vec2(wOffset, yOffset));
}
