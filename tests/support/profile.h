#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "foundation/player/player_data.h"

// What is on the device before a test starts the game. An untouched profile is a clean install.
class Profile {
public:
    // A player who has answered every first-launch question and closed the comic.
    Profile& TutorialDone();
    Profile& Coins(int amount);
    Profile& Gems(int amount);
    Profile& Slots(int unlocked);
    Profile& EggInSlot(int slot, std::string eggId = "EGG_001");
    // The first `count` toys of a world, from 1 to 5.
    Profile& Toys(int world, int count);
    Profile& Hat(std::string hatId);  // Owned and worn.
    // The current machine holds just these rows ("EGG_001", "COIN_01", "GEM_01", "PINATA_01"), side by side on its
    // floor.
    Profile& Items(std::vector<std::string> ids);
    Profile& Record(std::function<void(PlayerData&)> edit);
    Profile& Pref(std::string key, int value);
    Profile& Pref(std::string key, std::string value);
    Profile& Setting(std::string name, std::string value);
    // In real time, so that a test sees a server that stalls given up on without waiting the shipped window.
    Profile& StallsAreGivenUpAfter(int seconds);
    // In real time, from the tap to the answer: the code's share of its servers' time.
    Profile& CodesGiveUpAfter(std::chrono::milliseconds longest);
    // Changes the game's data, given as the JSON of its asset.
    Profile& Data(std::function<void(engine::Json&)> edit);

    // Writes the save and the preferences; once.
    void Install() const;
    // Settings and data belong to the build, so they are applied at every launch.
    void Configure() const;

private:
    std::vector<std::function<void(PlayerData&)>> recordEdits_;
    std::vector<std::function<void()>> prefEdits_;
    std::vector<std::function<void()>> buildEdits_;
};
