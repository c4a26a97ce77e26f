#pragma once

#include "screens/collection/page_button_controller.h"

// Gives a page button its looks and wires it. Its store and checklist icons and its new-content mark start hidden.
void DressPageButton(PageButtonController& page);
// A template of a plain, dressed PageButtonController, 56 across.
Template PageButtonTemplate();
