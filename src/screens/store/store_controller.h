#pragma once

#include "engine/prelude.h"

class PopupStoreController;

// Stocks the scene's store from the data model, and opens it. One to a scene.
class StoreController : public Component {
public:
    void OpenStore();  // Toggles.
    void Init();
    void InitThingsWithInternet();

    void OnStart() override;

private:
    Ref<PopupStoreController> psc;  // Set once the store is stocked.
};
