#pragma once

#include <string>
#include <vector>

struct Datamodel;

// Throws DataError when the data lacks what the boot needs: a required configuration key, the first machine, the texts.
void RequireEssentials(const Datamodel& data);

// Everything else that would trip a rule of the game sooner or later. Each line names the row at fault.
std::vector<std::string> FindDataFaults(const Datamodel& data);
