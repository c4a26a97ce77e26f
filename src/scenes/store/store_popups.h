#pragma once

#include "engine/prelude.h"

// The store with its question before an exchange, and the payout of the offer wall, whose popups must exist already.
void BuildStorePopups(Node& popups);
void RegisterStoreRows();
