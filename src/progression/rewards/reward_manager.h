#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/data/rows/eggs.h"
#include "foundation/data/rows/rewards.h"
#include "foundation/singleton.h"
#include "progression/rewards/display_queue.h"

// Grants rewards and lines up their popups. Granting always comes first; showing changes nothing.
// The lists that it answers are copies of the rows, with the quantities that were granted.
class RewardManager : public Singleton<RewardManager> {
public:
    std::vector<Reward> RewardPlayer(const std::string& key);  // Every row of the key, shown.
    std::vector<Reward> RewardPlayer(const Rows<Reward>& rewards, bool displayReward);
    std::vector<Reward> RewardPuzzlePieceToPlayer();
    // A weighted draw that leaves out the toys of worlds which the player has not reached.
    std::vector<Reward> RewardPlayerRandomAmountOfRewards(const std::string& key, int amount, bool displayReward);
    // A draw among the key's toys and hats that the player lacks, while there are any.
    std::vector<Reward> RewardPlayerUniqueReward(const std::string& key, int amount, bool displayReward);
    Rows<Reward> GetUniqueRewardsByKey(const std::string& key) const;
    // The consolation for a toy or hat that is owned already, or for an egg without a toy.
    const EggRewardOnDuplicate* TryToGiveOnDuplicateReward(const std::string& rewardOnDuplicateId, int toyCount,
                                                           bool displayReward);

    // Shows the first reward now and queues the others. Toys and hats show only when they are listed as new.
    void DisplayRewards(const std::vector<Reward>& rewards, const std::vector<std::string>& ShowToyReward = {},
                        const std::vector<std::string>& ShowHatReward = {});
    // Runs `grant`, and answers the popups that it would have shown or queued.
    DisplayQueue HoldDisplays(const std::function<void()>& grant);
    // Shows the first of them now and queues the others.
    void Present(DisplayQueue displays);
    void ManageRewards();  // Shows the next queued reward.

    void OnCreate() override;

private:
    struct Novelties;

    // False only for a puzzle piece that no puzzle could take.
    bool Grant(Reward& reward, bool displayReward, Novelties& novelties);
    void GrantToy(const Reward& reward, bool displayReward, Novelties& novelties);
    void GrantHat(const Reward& reward, Novelties& novelties);
    void PayForDuplicate(const std::string& rewardOnDuplicateId, bool displayReward);

    DisplayQueue queue;
    DisplayQueue* held = nullptr;
    int grantDepth = 0;
};
