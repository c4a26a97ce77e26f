#pragma once

#include <memory>
#include <optional>

#include "engine/prelude.h"
#include "foundation/data/rows/egg_time.h"
#include "progression/eggs/egg_instance.h"

struct Boost;
class SlotButtonController;
class TimerBehaviour;

// The egg in a hatching slot, and its copy in the speed-up popup.
class ItemController : public Component {
public:
    // `time` is a saved finish time, or Min() for a fresh egg.
    void Init(const Egg& egg, const EggTime& eggTime, engine::DateTime time, SlotButtonController& slot);
    // Makes this a copy that only shows the egg and its countdown.
    void InitWithLivingInstance(std::shared_ptr<EggInstance> instance, SlotButtonController& slot);

    void OnItemTap();
    void StartOpening();
    void OnReadyToOpenEgg();
    void OnOpenEgg();
    void ForceReadyToOpenEgg();

    void ApplyBoost(const Boost* boost);  // Shortens the countdown.
    void ApplyBoostAnimations(int index);

    // The price of opening the egg now; nothing when its slot is empty.
    std::optional<int> SpeedUpCost(EggTime::PriceLog log = EggTime::PriceLog::Write) const;
    // Both show the speed-up marker exactly while the player could pay to open the egg.
    void CheckIfEnoughCoinsToSpeedUp();
    void CheckTimerSpeedUp() { CheckIfEnoughCoinsToSpeedUp(); }

    void OnCreate() override;

    Ref<TimerBehaviour> timerBehaviour;
    bool startHatchImmediately = false;
    Ref<Node> ReadyToOpenGO;
    Ref<Node> CountDownGO;
    Ref<Node> eggHolder;
    Ref<Node> speedUpGO;  // Optional.

    Ref<SlotButtonController> sbc;
    std::shared_ptr<EggInstance> eggInstance;
    Ref<Node> eggImageGo;
    bool interactive = true;

private:
    int SlotIndex() const;
    void Subscribe();
    void RestartCountdown();

    bool forcedOpening = false;
    int slotID = -1;
};
