#pragma once

#include <string>

// Opens a link outside the game. A minor is asked first, and nothing opens unless they accept.
// Every link that a player can tap comes through here.
void OpenLinkThroughMinorGate(const std::string& url);
