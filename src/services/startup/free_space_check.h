#pragma once

class PopupFreeDiskSpaceController;

// Opens the warning when the device has less free space than the game asks for, and answers whether it did.
bool WarnIfSpaceIsLow(PopupFreeDiskSpaceController& warning);
