#pragma once

#include "play/shaken/dice.h"
#include "support/profile.h"

// Two worlds open, eggs hatching, and money for some things but not for all.
Profile MiddleProfile();
// A toy or two short of a feature, a world or a full set, with eggs enough to get there.
Profile OnTheBrinkProfile(Dice& dice);
// Every toy and world, and money for anything.
Profile FinishedProfile();
