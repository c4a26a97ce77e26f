#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/prelude.h"
#include "foundation/singleton.h"

struct Egg;
struct Machine;

// Knows the egg rows, and puts eggs into the hatching slots.
class EggManager : public Singleton<EggManager> {
public:
    static constexpr char kItemTemplate[] = "MainScene/Items/Item";

    bool IsReady() const { return ready; }
    const Egg* GetOneById(const std::string& id);
    // The first machine whose content holds the egg, or null.
    const Machine* GetMachine(const Egg& egg) const;

    // `time` is a saved finish time, or Min() for a fresh egg. An empty slot name means the first free slot; with none
    // free, nothing is placed.
    void EggToHatch(const Egg& egg, engine::DateTime time, std::string slotName, bool showPopup);
    void TriggerCheckOfNextFreeSlot();

    void OnStart() override;

    Event<bool> hasNextFreeSlot;
    bool ready = false;

private:
    void Load();
    void Place(const Egg& egg, engine::DateTime time, const std::string& slotName, bool showPopup);

    std::vector<const Egg*> eggs;
    Ref<Node> Slots;
    Template ItemPrefab = kItemTemplate;
};
