#pragma once

// Makes the layer "DeviceSheets", and has the device's dialogs, pickers and toasts and the desktop's stand-ins for
// ads, consent and purchases show themselves in it. A link that nothing opens is told with a toast.
void CreateDeviceSheets();
