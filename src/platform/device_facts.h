#pragma once

#include <string>

#include "platform/device.h"

namespace platform {

struct DeviceFacts : Service {
    std::string uniqueId;
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string language;     // "English", "ChineseSimplified", ...
    float batteryLevel = -1;  // 0 to 1, or -1 without a battery.
    int memoryMegabytes = 0;

    std::string appId;
    std::string productName;
    std::string appVersion;
};

inline DeviceFacts& Facts() {
    return Get<DeviceFacts>();
}

}  // namespace platform
