/*
 * Fits store-specific nodes to the running build, by destroying a node or by leaving one button of
 * several active.
 */
#include "ui/adaptation/store_adapters.h"

#include "foundation/utils/utils.h"

void PlatformGameObjectHide::OnStart() {
    if (platform == Platform::IOS || (platform == Platform::GOOGLE && Utils::IsAmazon())) GetNode().Destroy();
}

void StoreButtons::ShowButtonOfThisStore() const {
    const Ref<Node> shown = Utils::IsAmazon() ? buttonAmazon : buttonAndroid;
    for (const Ref<Node>& button : {buttonAndroid, buttonIOS, buttonAmazon}) {
        // A store may have no button; the others are still switched.
        if (button) button->SetActive(button == shown);
    }
}
