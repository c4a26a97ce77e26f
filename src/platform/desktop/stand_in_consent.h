#pragma once

#include "platform/consent.h"
#include "platform/desktop/reply_queue.h"
#include "platform/dialogs.h"

namespace platform {

// Asks players whose time zone is a European one, and keeps their answer in the preferences.
class StandInConsent : public ConsentService {
public:
    static constexpr char kAnswerKey[] = "TestConsent.accepted";

    void Update(const ConsentRequest& request, Done done) override;
    void ShowFormIfRequired(Done done) override;
    void ShowPrivacyOptions(Done done) override;
    void Reset() override;
    ConsentStatus Status() const override;
    bool AllowsTracking() const override;
    void Poll() override { replies_.Deliver(); }

    std::function<void(Dialog)> presentForm;  // Set by the application.
    bool updateFails = false;
    bool formFails = false;

private:
    void ShowForm(Done done);

    ReplyQueue replies_;
    ConsentStatus unanswered_ = ConsentStatus::Unknown;  // The status for as long as no answer is stored.
};

}  // namespace platform
