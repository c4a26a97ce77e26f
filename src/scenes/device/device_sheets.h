#pragma once

// Makes the layer "DeviceSheets", and has the device's dialogs, pickers and toasts and the desktop's stand-ins for
// ads, consent and purchases show themselves in it.
void CreateDeviceSheets();
