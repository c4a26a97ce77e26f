#pragma once

#include <optional>

#include "progression/rewards/display_queue.h"
#include "ui/popups/popup_base_controller.h"

class TimerBehaviour;

// Two chests, each on its own cooldown: one free, one for a video.
class PopupDailyChestController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupDailyChest";

    struct Chest {
        Ref<Button> button;
        Ref<TimerBehaviour> timer;  // On a node that stays active.
        Ref<Node> countdown;        // Shown in place of the button.
        Ref<Animator> animator;     // With the states "ready", "opening" and "empty".
    };

    void SpawnButton();  // Updates the badge, once the player owns enough toys.
    void CheckRequirements();
    void Init();  // Updates the badge.
    void CheckChestState();
    void NormalButton();
    void PremiumButton();

    void ShowPopup() override;
    void HidePopup() override;  // Shows the prize of a chest that was opened.
    void ToggleVisibility() override { visible ? HidePopup() : ShowPopup(); }
    void OnStart() override { StartRoutine(StartCheck()); }

    Chest normal;
    Chest premium;
    Ref<Node> GoldenChest;  // Shown only while there is a video to watch.
    float openingSeconds = 1.3f;

    bool isAvailable = false;
    Event<bool> OnAvailability;  // With isAvailable, each time that is checked.

private:
    Routine StartCheck();
    void AfterCooldown();
    void Open(bool isPremium);
    void StartCooldown(bool isPremium);

    std::optional<DisplayQueue> unshownPrize_;  // Set while a chest opens.
    RoutineHandle opening_;
};
