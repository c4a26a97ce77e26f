#pragma once

#include "play/bot/diary.h"
#include "play/worlds/worlds_test_support.h"

// A player who never pays, and sits down three times a day for ten minutes. It reads the record, as a person reads the
// screen, but acts only by touch. Each section is in the source file that it names.
class Bot : public WorldsPlayTest {
protected:
    // ---- The days (sittings.cpp) ----

    // Begins with a clean install, stops early at the end of the game or at an error, and prints the milestones.
    void PlayDays(int days);
    // Begins with a clean install in a folder of its own, and plays without a break for so long. This player stays
    // even when there is nothing to do, and spends coins on eggs before anything else.
    void PlayAtOneGo(double minutes);

    Diary diary;

private:
    void PlaySitting(double seconds);
    bool TakeTurn();  // False when the sitting holds nothing more.
    double SecondsLeftToPlay() const;
    static const PlayerManager& Record() { return *PlayerManager::Instance(); }

    // Each activity below answers whether it found something to do.

    // ---- Whatever covers the machine (popups.cpp) ----

    void ClosePopups(const std::string& downTo = {});
    void CloseTopPopup();
    void WatchVideo(const std::string& button);
    void SitThroughAd();

    // ---- The claw (grabbing.cpp) ----

    bool GrabEgg();
    bool GrabTreasure();
    bool Refill();
    void Grab(const std::string& type);

    // ---- The slots (hatching.cpp) ----

    bool OpenReadyEgg();
    bool PayToHatch();
    bool WaitForEgg();
    void WelcomeEgg(const std::string& slot);

    // ---- Once or twice a day (dailies.cpp) ----

    bool SpinWheel();
    bool OpenChest();
    bool ClaimTask();
    static bool HasTask(const std::string& type);

    // ---- What the savings go to (shopping.cpp) ----

    bool BuySlot();
    bool BuyHat();
    bool SpinGacha();
    static int SpareGems();

    // ---- Worlds and their puzzles (travelling.cpp) ----

    bool OpenWorld();
    bool MoveOn();
    bool RevealPuzzlePiece();
    void ShowWorld(const std::string& machineId);
    void EnterShownWorld();

    engine::DateTime sittingEnd_;
    int emptyGrabs_ = 0;           // In a row.
    bool hasChosenWorld_ = false;  // Today.
    bool isEager_ = false;
    int gamesAtOneGo_ = 0;
};
