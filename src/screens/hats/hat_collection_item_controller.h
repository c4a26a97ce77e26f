#pragma once

#include <functional>

#include "engine/prelude.h"

struct Hat;

// One hat on the shelf. An owned hat counts as seen once it is tapped or its page is left.
class HatCollectionItemController : public Component {
public:
    void SetHat(const Hat& shown, bool isLocked, bool selected, std::function<void()> onTap);
    const Hat& GetHat() const { return *hat; }
    bool IsLocked() const { return locked; }
    void SetLocked(bool isLocked);
    void SetSelected(bool selected) { selectedGO->SetActive(selected); }

    void OnCollectionItemClick();
    void HasBeenBought() { boughtWithMoney->SetActive(false); }

    void OnDisable() override { MarkSeen(); }

    Ref<Image> hatContainer;
    Ref<Node> selectedGO;
    Ref<Node> lockIcon;
    Ref<Node> recentlyUnlocked;
    Ref<Node> boughtWithMoney;
    Color lockedTint;

private:
    void MarkSeen();

    const Hat* hat = nullptr;
    bool locked = true;
    std::function<void()> onSelect;
};
