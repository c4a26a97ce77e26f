/*
 * Declares the builder that adds the egg speed-up popup to `popups`.
 */
#pragma once

#include "engine/prelude.h"

void BuildSpeedUpPopup(Node& popups);
