#pragma once

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "support/play_test.h"

// Play tests of what happens to an egg after the grab.
class EggTest : public PlayTest {
protected:
    static constexpr double kLongerThanAnyEgg = 48 * 3600;

    // A player with that many toys of the first world, whose epic egg starts hatching when the machine appears.
    static Profile Hatching(int toys) { return Profile().TutorialDone().Toys(1, toys).EggInSlot(0, "EGG_003"); }

    // Every egg has this chance of a new toy, and none is ever owed one.
    static std::function<void(engine::Json&)> ToyChance(int percent) {
        return [percent](engine::Json& data) {
            for (auto& row : data["Items"]["EggContent"]) row["probability"] = percent > 0 ? percent : -1;
        };
    }

    // Every egg without a toy pays from this reward key.
    static std::function<void(engine::Json&)> DuplicatesPay(std::string rewardKey) {
        return [rewardKey](engine::Json& data) {
            for (auto& row : data["Items"]["EggRewardOnDuplicate"]) {
                // The data check wants the puzzle rows, so they only move out of reach.
                if (row["rewardOnDuplicate"] == "REWARD_PUZZLE_PIECE") {
                    row["amountOfToys"] = 999;
                } else {
                    row["rewardOnDuplicate"] = rewardKey;
                }
            }
        };
    }

    static std::function<void(PlayerData&)> BoostedWith(std::vector<std::string> boosts) {
        return [boosts](PlayerData& player) { player.elementsInSlot.at(0)->appliedBoosts = boosts; };
    }

    void WaitAndOpen(const std::string& slot = "Slot1") {
        Skip(kLongerThanAnyEgg);
        Step(1);
        Tap(slot);
    }

    static double SecondsLeft(int slot = 0) {
        return (Player().elementsInSlot.at(slot)->time - platform::Clock().Now()).TotalSeconds();
    }

    static bool IsShown(const std::string& path) { return static_cast<bool>(engine::scenes::Find(path)); }
    static bool IsEnabled(const std::string& path) { return drive::Harness::FindControl(path)->enabled; }
};
