#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "drive/harness.h"
#include "drive/machine_survey.h"
#include "foundation/player/player_manager.h"
#include "support/disk_history.h"
#include "support/error_log.h"
#include "support/profile.h"
#include "support/temp_folder.h"

// Plays the whole game through real touches. Any error that the game logs, and the test does not take, fails it.
// A step that cannot be done throws, which ends the test with the reason and what was on the screen.
class PlayTest : public testing::Test {
protected:
    // Launches, and goes through the start-up screens to the machine.
    void StartWith(const Profile& profile);
    // Launches, and runs only the first frame.
    void Launch(const Profile& profile = {});
    void EnterMachine();
    // Quits, lets that much time pass, and launches again with the same data.
    void Relaunch(double secondsAway = 0);
    // The same, with the device and settings that `profile` sets up; its record and preferences are not installed.
    void Relaunch(const Profile& profile, double secondsAway);
    void Restart(double secondsAway = 0);  // Relaunch and EnterMachine.
    // Launches again with the same data after the game was killed: no pause or quit handler has run.
    void RelaunchAfterAKill();
    // The same, from the disk that a kill at another moment left.
    void RelaunchAfterAKill(const DiskState& disk);

    void Step(double seconds) { game->Step(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double seconds = 10);
    void WaitForPopup(const std::string& name, double seconds = 10);
    // Waits for a control to come within reach, taps it, and lets popups finish springing.
    void Tap(const std::string& path);
    void TapAtOnce(const std::string& path);  // No waiting, before or after.
    void Back();
    void Skip(double seconds) { game->Skip(seconds); }
    static void Shot(const std::string& file) { drive::Harness::Shot(file); }

    // The claw machine (play_test_machine.cpp).
    static std::vector<drive::MachineItem> Machine() { return drive::MachineItems(); }
    void WaitForItemsToRest();
    // Holds the stick until the claw hangs over this column of pixels, or as near as her rail lets her.
    void SteerTo(float x);
    // Presses the grab button, and waits until the claw is back and has paid out.
    void Drop();
    // Aims at the item of this type ("Egg", "Coin", "Gem", "Pinata"; empty for any) that is easiest to reach, and
    // drops.
    void GrabNearest(const std::string& type = {});

    static bool CanTap(const std::string& path);
    static bool IsOpen(const std::string& popup);
    static std::vector<std::string> OpenPopups() { return drive::OpenPopups(); }
    static std::vector<std::string> VisibleTexts();
    static std::string TextAt(const std::string& path);
    // Whether the price shown at this path is in the colour of one that the player cannot pay.
    static bool LooksTooDear(const std::string& path);
    // That this path shows `price`, in the colour of one that cannot be paid exactly when `held` falls short of it.
    static void ExpectPriceOnShow(const std::string& path, int price, int held);
    static PlayerData& Player() { return PlayerManager::Instance()->GetPlayer(); }

    ErrorLog errors;
    TempFolder dataFolder;
    drive::Harness::Options options{.dataDir = dataFolder.Path(), .durableWrites = false};
    std::unique_ptr<drive::Harness> game;

private:
    void AnswerStartUpScreen();
    [[noreturn]] static void GiveUp(const std::string& what);

    Profile profile_;
};
