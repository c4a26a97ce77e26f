#pragma once

#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/desktop/stand_in_purchases.h"
#include "platform/preferences.h"
#include "support/play_test.h"

// Play tests of everything that takes a payment or hands out a prize.
class ShopTest : public PlayTest {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    // Has toys enough for the wheel and the chests, and too few for the starter pack.
    static Profile Regular() { return Profile().TutorialDone().Toys(1, 10).Coins(1000).Gems(60); }

    static std::function<void(PlayerData&)> WithTickets(int amount) {
        return [amount](PlayerData& player) { player.inGameCurrency["tickets"] = amount; };
    }

    // Today's tasks are easy ones: a coin, an egg, two gems, and all of them.
    static std::function<void(PlayerData&)> WithTasks(int completed = 0, int claimed = 0) {
        return [=](PlayerData& player) {
            player.timeToResetDailyTasks = platform::Clock().Now().Date().AddDays(1);
            const auto assign = [&](const char* id, const char* type, int amount, const char* reward, bool done,
                                    bool paid) {
                Task& task = player.dailyTasksAssigned[id];
                task.id = id;
                task.taskType = type;
                task.taskAmount = amount;
                task.rewardId = reward;
                task.rewardAmount = 1;
                if (!done) return;
                player.dailyTasks[type] = PlayerData::kTaskCompleted;
                player.dailyTaskDone[id] = paid;
            };
            assign("TASK_02", "GRAB_COINS", 1, "REWARD_TASK_EASY", completed > 0, claimed > 0);
            assign("TASK_01", "GRAB_EGG", 1, "REWARD_TASK_EASY", completed > 1, claimed > 1);
            assign("TASK_09", "GRAB_GEMS", 2, "REWARD_TASK_MEDIUM", completed > 2, claimed > 2);
            assign("TASK_12", "COMPLETED_TASK", 3, "REWARD_TASK_ALL", completed > 2, false);
        };
    }

    static platform::StandInAds& Ads() { return dynamic_cast<platform::StandInAds&>(platform::Ads()); }
    static platform::StandInPurchases& Store() {
        return dynamic_cast<platform::StandInPurchases&>(platform::Purchases());
    }

    // Sits through the video that has just begun, until the game has heard its answer.
    void WatchVideo() {
        WaitUntil([] { return CanTap("DeviceSheets/Skip"); });
        WaitUntil([] { return !IsOpen("PopupBlockingOverlay"); });
    }

    // Leaves every popup above this one, or all of them.
    void BackTo(const std::string& popup = {}) {
        for (int presses = 0; presses < 10 && !OpenPopups().empty() && OpenPopups().back() != popup; ++presses) Back();
    }

    void OpenHat(int page, const std::string& hatId) {
        if (!IsOpen("PopupHatSelector")) Tap("HatsButton");
        if (const std::string button = "Pages/Page" + std::to_string(page); CanTap(button)) Tap(button);
        Tap(hatId + "/Select");
    }

    static bool IsShown(const std::string& path) { return static_cast<bool>(engine::scenes::Find(path)); }
    static bool Owns(const std::string& hatId) { return PlayerManager::Instance()->HasHat(hatId); }
    static int Coins() { return Player().coins; }
    static int Gems() { return Player().premiumCurrency; }
    static int Tickets() { return Player().inGameCurrency.ValueOr("tickets"); }
    static int Hats() { return static_cast<int>(Player().ownedHats.size()); }

    // All that a prize can add to, as one comparable value.
    static std::map<std::string, int> Goods() {
        std::map<std::string, int> goods{{"coins", Coins()},
                                         {"gems", Gems()},
                                         {"hats", Hats()},
                                         {"toys", PlayerManager::Instance()->GetCollectedToysCount()},
                                         {"pieces", PlayerManager::Instance()->GetAllPuzzlePiecesUnlockedAmount()}};
        for (const auto& [currency, amount] : Player().inGameCurrency) {
            if (amount > 0) goods[currency] = amount;
        }
        return goods;
    }
};
