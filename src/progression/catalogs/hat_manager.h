#pragma once

#include "engine/core/event.h"
#include "foundation/data/rows/collectibles.h"
#include "progression/catalogs/catalog.h"

// Which hats there are, which can be had, and putting one on.
class HatManager : public Catalog<HatManager, Hat> {
public:
    const Rows<Hat>& GetAllHats() { return All(); }
    const Hat* GetHat(const std::string& id) { return FindRow(All(), &Hat::id, id); }
    int GetHatIndex(const std::string& id);  // -1 when there is no such hat.

    bool PlayerOwnsThisHat(const std::string& hatId) const;
    // Both are false for a hat that the player owns.
    bool IsHatBuyable(const std::string& id);
    bool IsHatFree(const std::string& id);

    // Puts the hat on the claw.
    void ChangeHat(const Hat& hat);
    // Gives and shows the hat, or its duplicate reward if the player has it. Without `grantHat` it is only shown.
    void GrantHat(const Hat& hat, bool grantHat);

    // The worn hat has changed.
    engine::Event<std::string /*hatId*/> OnNewHatGranted;

private:
    Rows<Hat> LoadRows() const override { return Hat::GetAllHats(); }
};
