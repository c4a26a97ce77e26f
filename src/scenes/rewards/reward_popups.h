#pragma once

#include "engine/prelude.h"

// Every popup that a reward may open, the new toy's included. Each scene in which rewards are granted has them.
void BuildRewardPopups(Node& popups);
