#pragma once

#include <string>

#include "platform/call_recorder.h"

namespace platform {

// The application's own usage statistics and their switches. The desktop only records the events.
class AnalyticsService : public Service {
public:
    virtual void CustomEvent(const std::string& name) { Calls().Record("analytics event " + name); }

    bool initialiseOnStartup = true;
    bool enabled = true;
    bool deviceStatistics = true;
    bool performanceReporting = true;
    bool limitUserTracking = true;
};

inline AnalyticsService& Analytics() {
    return Get<AnalyticsService>();
}

}  // namespace platform
