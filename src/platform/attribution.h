#pragma once

#include <string>

#include "platform/device.h"

namespace platform {

struct Transaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;
    std::string receipt;
    std::string signature;
};

// The service that measures which campaign brought a player. It sends nothing while the player is opted out.
class AttributionService : public Service {
public:
    virtual void UseKey(const std::string& key) = 0;
    virtual void SetOptedIn(bool optedIn) = 0;
    virtual void SetAppStore(const std::string& store) = 0;
    virtual void Connect() = 0;

    virtual void SendEvent(const std::string& name) = 0;
    virtual void ReportImpression(const std::string& adUnit) = 0;
    virtual void ReportTransaction(const Transaction& transaction) = 0;
};

inline AttributionService& Attribution() {
    return Get<AttributionService>();
}

}  // namespace platform
