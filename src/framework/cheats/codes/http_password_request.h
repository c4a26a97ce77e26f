#pragma once

#include <chrono>

#include "engine/prelude.h"
#include "framework/http/reward_response.h"
#include "platform/http.h"

// A field whose text is redeemed: at the rewards server, and as a cheat when that one does not know it.
class HttpPasswordRequest : public Component {
public:
    enum class Failure { Refused, NoConnection };
    // With the code that was sent. A cheat comes without a reward.
    using SuccessCheatEvent = Event<const std::optional<RewardResponse>&, const std::string&>;
    using FailCheatEvent = Event<Failure>;

    // From the tap to the answer, however many servers the code needs: a code that gets no answer from a server that
    // it needed within this is told as no connection. The setting `kLongestCodeSetting`, in milliseconds, can set
    // another.
    static constexpr std::chrono::milliseconds kLongestCode{30'000};
    static constexpr const char* kLongestCodeSetting = "cheats.longestCodeMilliseconds";

    // Each redemption ends in one of these, which every field hears, whoever began it.
    static SuccessCheatEvent& OnSuccessCheat();
    static FailCheatEvent& OnFailCheat();
    static Event<>& OnUnreadableReply();
    // A cheat that the server gave but that could not be applied, with the reason.
    static Event<const std::string&>& OnRefusedCheat();

    static std::string RewardsURL();
    static void RedeemCheat(const std::string& text);
    static void CallSafeCodeCheat(const std::string& cheat, const std::string& parameters);
    static void CallOrvelCheat(const std::string& cheat, const std::string& parameters);

    std::string inputText() const;
    void SetInputText(const std::string& text);
    void OnButtonClick();

    void OnCreate() override;

    Ref<Button> _acceptButton;
    Ref<InputField> _inputField;
    Ref<InputField> _inputFieldUI;  // Read only when there is no `_inputField`.
    Event<const std::optional<RewardResponse>&> OnRequestSuccess;
    Event<> OnRequestError;
    Event<> OnRequestStart;

private:
    using Deadline = std::chrono::steady_clock::time_point;

    // The code's two requests share its deadline.
    static void OnSuccess(const platform::HttpResponse& request, const std::string& cheat,
                          const std::string& parameters, Deadline deadline);
    // `everyEarlierServerAnswered` is false when the rewards server was asked first and gave no answer.
    static void AskCheatsServer(const std::string& cheat, const std::string& parameters,
                                bool everyEarlierServerAnswered, Deadline deadline);
    static void OnSuccessNew(const platform::HttpResponse& request, const std::string& cheat,
                             bool everyEarlierServerAnswered);
};
