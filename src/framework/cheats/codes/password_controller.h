#pragma once

#include "framework/cheats/codes/email_address.h"
#include "framework/cheats/codes/passwords_controller_base.h"

// The code field that players see. It grants each promotional code once, and writes its answer into the field.
class PasswordController : public PasswordsControllerBase {
public:
    enum class Outcome { Granted, AlreadyUsed, WrongCode, NoConnection, Unreadable, CheatRefused };

    // The used codes of older versions. The player record now keeps each used code, saved with its reward.
    static constexpr const char* kUsedCodesKey = "CodesUsed";

    // The local debug codes of the build's settings.
    static std::vector<std::string> LocalCodes();
    static bool IsValidEmail(std::string_view email) { return IsEmailAddress(email); }

    void SendReward();
    void TimeoutCheat() { isCheatBeingProcessed = false; }

    void OnCreate() override;
    void OnRewardSuccess(const std::optional<RewardResponse>& reward, const std::string& code) override;
    void OnRewardFail(Failure failure) override;
    void OnRewardFailed(const std::string&) override { OnRewardFail(Failure::Refused); }

    Event<Outcome> onOutcome;                                // After the field has its answer.
    const std::string& Refusal() const { return refusal_; }  // Why the last cheat was refused.
    // The field shows an answer of ours rather than what the player typed, until it changes.
    bool ShowsAnswer() const { return showsAnswer_; }

protected:
    virtual void CheckExistingRewardBundlesAndDo(const RewardResponse& reward);
    virtual void CheckLocalCheats(const std::string& code, const std::string& parameter);
    // For a game to fill in.
    virtual void GimmeAllCheat() {}
    virtual void GiveGems(const RewardResponseData&) {}
    virtual void GiveCoins(const RewardResponseData&) {}
    virtual void DoSpecialReward(int /*quantity*/) {}

private:
    static bool WasUsed(const std::string& code);
    void Grant(const RewardResponse& reward, const std::string& code);
    void Answer(const std::string& text, Outcome outcome);

    void OnCheatRefused(const std::string& reason);

    bool isCheatBeingProcessed = false;
    bool showsAnswer_ = false;
    std::string refusal_;
};
