/*
 * Builds the saved games that the rounds start from, as chains of calls on a fresh Profile.
 */
#include "play/shaken/shaken_profiles.h"

namespace {
constexpr int kWorlds = 5, kToysAWorld = 108;
}

Profile MiddleProfile() {
    return Profile().TutorialDone().Toys(1, 38).Toys(2, 6).Coins(450).Gems(45).Slots(2).EggInSlot(0, "EGG_003");
}

Profile OnTheBrinkProfile(Dice& dice) {
    Profile profile = Profile().TutorialDone().Coins(dice.Any({0, 300, 9000})).Gems(dice.Any({0, 45, 900}));
    profile.Slots(3).EggInSlot(0, "EGG_004").EggInSlot(1, "EGG_003").EggInSlot(2, "EGG_002");
    int toys = dice.Any({4, 9, 15, 19, 39, 49, 107, 139, 274});
    // Fills the worlds in order, 108 toys to each, until none are left: 139 become 108 in the
    // first and 31 in the second, and 274 become 108, 108 and 58.
    for (int world = 1; toys > 0; ++world, toys -= kToysAWorld) profile.Toys(world, std::min(toys, kToysAWorld));
    return profile;
}

Profile FinishedProfile() {
    Profile profile = Profile().TutorialDone().Coins(50'000).Gems(5'000).Slots(3).EggInSlot(1);
    for (int world = 1; world <= kWorlds; ++world) {
        // The world is captured by value, so the function does not depend on the loop variable
        // whenever Record runs it.
        profile.Toys(world, kToysAWorld).Record([world](PlayerData& player) {
            const std::string machine = fmt::format("MACHINE_{:04}", world);
            player.machinesUnlocked.push_back(machine);
            player.machineUnlockedSeenNotifications.push_back(machine);
            player.machineUnlockedPrizeRedeemed.push_back(machine);
        });
    }
    return profile;
}
