/*
 * Imitates a consent service: Update works out whether consent is needed, ShowForm asks through
 * the application, and the answer is kept in the preferences. A stored answer takes precedence
 * over the result of Update, also after a restart. Requests are carried out on the next Poll, but
 * a button of the form stores its answer and calls done directly.
 */
#include "platform/desktop/stand_in_consent.h"

#include "platform/call_recorder.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace platform {
namespace {

// A desktop has only its time zone to tell where it stands.
bool IsInEurope() {
    // Both limits are included, so an offset of 3 hours counts as Europe and one of -5 does not.
    constexpr int kWesternmostHour = -2, kEasternmostHour = 3;
    const int hours = Clock().UtcOffset().Hours();
    return hours >= kWesternmostHour && hours <= kEasternmostHour;
}

}  // namespace

void StandInConsent::Update(const ConsentRequest& request, Done done) {
    Calls().Record("consent update");
    // The region is settled when Update is called, but updateFails is read on delivery. An empty
    // text passed to done means success, and a failure leaves the earlier status in place.
    replies_.Post([this, required = request.pretendInEurope || IsInEurope(), done] {
        if (updateFails) return done("The consent service cannot be reached");
        unanswered_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done("");
    });
}

void StandInConsent::ShowFormIfRequired(Done done) {
    replies_.Post([this, done] { Status() == ConsentStatus::Required ? ShowForm(done) : done(""); });
}

void StandInConsent::ShowPrivacyOptions(Done done) {
    // Asks even if an answer is stored, so that players can change their mind; the new answer
    // replaces the old one.
    replies_.Post([this, done] { ShowForm(done); });
}

void StandInConsent::Reset() {
    Calls().Record("consent reset");
    Prefs().DeleteKey(kAnswerKey);
    // Deleting the answer alone would bring back the result of the last Update.
    unanswered_ = ConsentStatus::Unknown;
}

ConsentStatus StandInConsent::Status() const {
    return Prefs().HasKey(kAnswerKey) ? ConsentStatus::Obtained : unanswered_;
}

bool StandInConsent::AllowsTracking() const {
    // A refusal is stored as 0, so the status is Obtained while tracking stays forbidden. It also
    // holds where consent is not required, because a stored answer hides NotRequired.
    return Status() == ConsentStatus::NotRequired || Prefs().GetInt(kAnswerKey) == 1;
}

void StandInConsent::ShowForm(Done done) {
    Calls().Record("consent form");
    if (formFails || !presentForm) return done("The consent form could not be shown");
    // Builds the action of one button. It holds its own copy of done, as the button is pressed
    // after ShowForm has returned.
    const auto answer = [done](bool accepted) {
        return [done, accepted] {
            Prefs().SetInt(kAnswerKey, accepted);
            done("");
        };
    };
    presentForm({"Your consent",
                 "May we and our partners use your data to personalize ads and to measure how the game is doing? "
                 "You can change your mind in the settings.\n\nTest form: no data is sent.",
                 {{"Accept", answer(true)}, {"Refuse", answer(false)}}});
}

}  // namespace platform
