/*
 * Builds the popup in which an egg opens into a toy.
 */
#pragma once

#include "engine/prelude.h"

void BuildNewToyPopup(Node& popups);
