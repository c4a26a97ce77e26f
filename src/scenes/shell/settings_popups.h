#pragma once

#include "engine/prelude.h"

// "PopupSettings" and "PopupLanguages".
void BuildSettingsPopups(Node& popups);
