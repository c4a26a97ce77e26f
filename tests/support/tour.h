#pragma once

#include <string>

#include "support/play_test.h"

// Visits, by touch, every screen that a player can reach: first as a new player, then as one who is well on.
class Tour : public PlayTest {
protected:
    void VisitAsNewPlayer();
    void VisitAsRegular();
    // Comes back to a full device after a world's time is over, with the toy that brings the rating question.
    void VisitAsLatecomer();

    // Called while a screen is showing and at rest.
    virtual void LookAt(const std::string& screen) = 0;

private:
    void Visit(const std::string& control);
    // Looks at each popup as it comes, and leaves it, until none is left.
    void LeavePopups();
    void WaitForScene(const std::string& name);

    void VisitEggs();
    void VisitMachine();
    void VisitDailyFeatures();
    void VisitStore();
    void VisitHats();
    void VisitCollection();
    void VisitSettings();
    void VisitWorlds();
};
