#pragma once

#include "engine/core/lists.h"
#include "framework/cheats/codes/http_password_request.h"

// A code field that also knows some codes of its own.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    virtual void OnRewardSuccess(const std::optional<RewardResponse>& reward, const std::string& code) = 0;
    virtual void OnRewardFail(Failure failure) = 0;
    virtual bool IsCheat(const std::string& code) const { return engine::Contains(cheats, code); }
    virtual void OnRewardFailed(const std::string& data) = 0;

    std::vector<std::string> cheats;  // Handled on the device and sent nowhere. Their case matters.
};
