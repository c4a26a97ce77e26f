#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "drive/harness.h"

namespace drive {

// Carries out one line of the driver's input, and answers what it adds to {"ok":true}. Throws with the reason.
nlohmann::ordered_json RunCommand(Harness& game, const std::string& line);

}  // namespace drive
