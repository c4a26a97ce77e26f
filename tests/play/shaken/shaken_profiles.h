#pragma once

#include "support/profile.h"

// Two worlds open, eggs hatching, and money for some things but not for all.
Profile MiddleProfile();
// Every toy and world, and money for anything.
Profile FinishedProfile();
