#pragma once

#include <string>
#include <vector>

#include "foundation/data/rows/rewards.h"
#include "ui/popups/popup_base_controller.h"

class TimerBehaviour;
class WheelSector;

// The wheel. A spin grants its prize first; the turning and the blinking only reveal it.
class PopupDailySpinController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupDailySpin";
    static constexpr int kSectors = 8;
    static constexpr float kSectorDegrees = 360.0f / kSectors;

    void OnSpinButtonTap();
    void OnSpinWithAdButtonTap();
    void SpinTheWheel(const std::string& rewardsIdToGet, bool byAd);
    bool IsSpinning() const { return isSpinning; }

    void CheckWhatToDisplay();
    void ResetDailySpinsTimer();  // Begins a new day's spins, if the old day is over.
    void UpdateRewardsToDisplay();
    int GetSelectedIndex() const;  // The sector under the pointer.
    // Answers that sector's prize, if it has one.
    const Reward* ToggleHighlightOfReward(int indexOfSelectedOne);
    void EnableButtons(bool shouldEnable);
    void DEBUG_ResetSpins() {}

    void ToggleVisibility() override;  // Does not close the popup during a spin.
    void HidePopup() override;         // Cuts a spin short, and shows its prize.
    void OnStart() override;
    void OnDestroy() override;

    Event<> OnSectorPassed;
    Event<> OnWheelStopped;

    Ref<Node> rewardsSpinner;  // Its children are the sectors, clockwise from the top.
    Ref<Node> freeButtonGO;
    Ref<Node> adButtonGO;
    Ref<Node> canvasTimerGO;
    Ref<Node> noVideoGO;  // Shown when none of the three above is.
    Ref<TimerBehaviour> timer;
    std::vector<Ref<Button>> buttonsForSpinning;
    float spinAnimationDuration = 7;
    float displayRewardDelay = 0.65f;
    std::string spinnerSfxName = "SpinnerHighlight";

private:
    void SpinForVideo();  // Also for a video of a run that was killed before it answered.
    WheelSector& Sector(int index) const;
    int SectorOf(const std::vector<Reward>& granted) const;
    Routine Spin(float toDegrees);
    void CheckWhichRewardToHighlight();
    Routine DisplayRewardWithDelay();
    void ShowPrize();
    void EndSpin();

    Rows<Reward> rewardsToDisplay;
    int previousHighlightedIndex = -1;
    bool isSpinning = false;
    float spinnerSfxPitch = 1;
    std::vector<Reward> unshownPrize_;
    Tween turn_;
    RoutineHandle spin_;
};
