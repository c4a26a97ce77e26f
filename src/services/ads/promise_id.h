#pragma once

#include <string>

// An id for a grant that the game promises and later pays. Not from the run's generators, which repeat with the seed:
// an id must never come again on this device.
std::string NewPromiseId();
