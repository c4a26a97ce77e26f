#include "play/shaken/shaken_profiles.h"

Profile MiddleProfile() {
    return Profile().TutorialDone().Toys(1, 38).Toys(2, 6).Coins(450).Gems(45).Slots(2).EggInSlot(0, "EGG_003");
}

Profile FinishedProfile() {
    constexpr int kWorlds = 5, kToysAWorld = 108;
    Profile profile = Profile().TutorialDone().Coins(50'000).Gems(5'000).Slots(3).EggInSlot(1);
    for (int world = 1; world <= kWorlds; ++world) {
        profile.Toys(world, kToysAWorld).Record([world](PlayerData& player) {
            const std::string machine = fmt::format("MACHINE_{:04}", world);
            player.machinesUnlocked.push_back(machine);
            player.machineUnlockedSeenNotifications.push_back(machine);
            player.machineUnlockedPrizeRedeemed.push_back(machine);
        });
    }
    return profile;
}
