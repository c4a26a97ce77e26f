#pragma once

#include "engine/prelude.h"
#include "platform/dialogs.h"

// A date or a time of day, with an arrow above and below each of its parts.
void ShowPickerSheet(Node& sheets, const platform::Picker& picker);
