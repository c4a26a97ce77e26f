#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    bool pretendInEurope = false;  // Heeded on the test devices only.
    std::vector<std::string> testDevices = {};
};

// The service that asks for, and keeps, the player's consent to personal advertising and measurement.
class ConsentService : public Service {
public:
    // Runs on the main thread after the call has returned. The error is empty on success.
    using Done = std::function<void(const std::string& error)>;

    virtual void Update(const ConsentRequest& request, Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual void ShowPrivacyOptions(Done done) = 0;
    virtual void Reset() = 0;

    // "Obtained" means that the player has answered, whether with yes or with no.
    virtual ConsentStatus Status() const = 0;
    // The player said yes, or need not be asked.
    virtual bool AllowsTracking() const = 0;
};

inline ConsentService& Consent() {
    return Get<ConsentService>();
}

}  // namespace platform
