#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "platform/clock.h"

// How a purchase ended.
struct IAPResponse {
    IAPResponse(bool response, std::string purchaseId, std::string error = {})
        : response(response), purchaseId(std::move(purchaseId)), error(std::move(error)) {}

    bool response;
    std::string purchaseId;  // Empty for a failure.
    std::string error;       // The store's name for the failure.
    engine::DateTime date = platform::Clock().Now();
};
