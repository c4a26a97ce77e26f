#pragma once

#include <string>
#include <vector>

#include "progression/rewards/display_queue.h"

struct Reward;

// The popups for rewards that were granted, in their order. Toys and hats get one only when they are listed as new.
DisplayQueue DisplaysFor(const std::vector<Reward>& rewards, const std::vector<std::string>& newToys,
                         const std::vector<std::string>& newHats);
