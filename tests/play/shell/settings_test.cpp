/*
 * Works the settings popup as a player would, by tapping its controls, and checks the effect where
 * it lands: the audio manager, the stored preferences, the renderer, the texts on screen and the
 * recorded platform calls. Tests start the game with the profile they need before calling
 * OpenSettings, since age, time zone and stored preferences decide what the popup offers. Recorded
 * calls are emptied when taken, so a check sees only what happened since the last one.
 */
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/player/player_switches.h"
#include "platform/call_recorder.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "services/audio/audio_manager.h"
#include "support/play_test.h"

namespace {

using platform::CallKind;
using platform::Calls;
using platform::Prefs;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::StartsWith;

class SettingsTest : public PlayTest {
protected:
    // Goes by way of the menu, so it needs a started game with the main scene's menu button within
    // reach.
    void OpenSettings() {
        Tap("MenuButton");
        Tap("PopupMenu/SettingsButton");
    }
};

TEST_F(SettingsTest, EverySettingTakesEffectAtOnceAndSurvivesARestart) {
    // Kept as one block because the same state must hold straight after the taps and again after a
    // restart.
    const auto expectAllChanged = [] {
        EXPECT_FALSE(AudioManager::Instance()->isMusicOn);
        EXPECT_FALSE(AudioManager::Instance()->isSfxOn);
        EXPECT_EQ(Prefs().GetString("localNotification"), "False");
        EXPECT_EQ(engine::TheApplication().qualityLevel, 0);
        EXPECT_TRUE(engine::ColorFilter());
        EXPECT_EQ(TextAt("PopupSettings/Language/Name"), "日本語");
        EXPECT_EQ(TextAt("PopupSettings/Ribbon/Title"), "設定");
        EXPECT_EQ(engine::TextLanguage(), "ja");
    };
    // The switches are flipped and not set, so running this twice brings them back to where they
    // began. Only the filter and the language are named by the caller.
    const auto flipAll = [this](const std::string& filter, const std::string& language) {
        for (const std::string name : {"Music", "Sounds", "Notifications", "Quality"}) Tap("PopupSettings/" + name);
        Tap(filter);
        Tap("PopupSettings/Language");
        Tap("PopupLanguages/" + language);
        // Picking a language closes the list by itself and leaves the settings open beneath it.
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupSettings"));
    };
    StartWith(Profile().TutorialDone());
    OpenSettings();
    flipAll("Filter3", "Japanese");
    expectAllChanged();

    Restart();
    OpenSettings();
    expectAllChanged();

    // The second flip starts from the restored state, so it also shows that the switches came back
    // from the restart in their stored positions.
    flipAll("Filter0", "English");
    EXPECT_TRUE(AudioManager::Instance()->isMusicOn);
    EXPECT_TRUE(AudioManager::Instance()->isSfxOn);
    EXPECT_EQ(Prefs().GetString("localNotification"), "True");
    EXPECT_EQ(engine::TheApplication().qualityLevel, 1);
    EXPECT_FALSE(engine::ColorFilter());
    EXPECT_EQ(TextAt("PopupSettings/Version"), "Version: 1.0.0 - Google");
}

TEST_F(SettingsTest, SwitchingNotificationsOnAsksForPermission) {
    // Stored as off, so that the single tap below turns notifications on.
    StartWith(Profile().TutorialDone().Pref("localNotification", "False"));
    OpenSettings();
    Step(3);
    // Drops what the start and the opening recorded, so a permission request found later can only
    // come from the switch.
    Calls().Take(CallKind::Other);

    Tap("PopupSettings/Notifications");
    Tap("PopupSettings/Close");
    Step(3);

    EXPECT_THAT(Calls().Take(CallKind::Other), Contains(HasSubstr("request permission")));
}

TEST_F(SettingsTest, OnlyAvailableLanguagesAreListed) {
    StartWith(Profile()
                  .TutorialDone()
                  .Data([](engine::Json& data) {
                      // Only the word true counts, in whatever case: the entry saying yes stays
                      // out of the list, while the one saying tRuE is in it.
                      data["Parameters"]["Languages"][1]["available"] = "yes";
                      data["Parameters"]["Languages"][2]["available"] = "tRuE";
                  })
                  .Pref("FilterChosen", 99));
    OpenSettings();
    Tap("PopupSettings/Language");

    EXPECT_FALSE(CanTap("PopupLanguages/Spanish"));
    EXPECT_TRUE(CanTap("PopupLanguages/French"));
}

TEST_F(SettingsTest, AnAdultsLinksOpenAtOnce) {
    StartWith(Profile().TutorialDone());
    OpenSettings();
    for (const char* button : {"PrivacyPolicy", "RateUs", "Support"}) Tap(button);

    // The links are matched in the order of the taps. The mail's subject and body are
    // percent-encoded, with %0D%0A as the line break, so that spaces and new lines survive inside
    // the address.
    EXPECT_THAT(Calls().Take(CallKind::Link),
                ElementsAre(HasSubstr("privacy"), "https://store.example/tumbletta",
                            AllOf(StartsWith("mailto:support%40tumbletta.example?subject=Support%20Request%20for%"
                                             "20Tumbletta%20-%20%3A1.0.0&body="),
                                  HasSubstr("Language%3A%20English%0D%0A"), HasSubstr("%20%2B%0D%0AMemory"))));
}

TEST_F(SettingsTest, ALinkThatNothingOpensIsToldWithAToast) {
    constexpr char kNoApp[] = "No app on this device can open this link.";
    StartWith(Profile().TutorialDone());
    // Stands in for the device's own launcher. It reports success for all but mail links, so one
    // tap shows the quiet case and the next the failure.
    platform::Links().launch = [](const std::string& url, const platform::LinkOpener::Answer& answer) {
        answer(!url.starts_with("mailto:"));
    };
    OpenSettings();
    Tap("PrivacyPolicy");
    // A link that did open must leave no message; otherwise the check after Support could be met
    // by an older toast.
    EXPECT_THAT(VisibleTexts(), Not(Contains(kNoApp)));
    Tap("Support");
    EXPECT_EQ(TextAt("Toast/Text"), kNoApp);
    EXPECT_THAT(Calls().Take(CallKind::Toast), ElementsAre(kNoApp));
}

TEST_F(SettingsTest, AMinorLeavesTheGameOnlyByAccepting) {
    StartWith(Profile().TutorialDone().Pref("PlayerAge", 12));
    // The stored age of 12 puts the question of leaving in front of the links.
    OpenSettings();
    EXPECT_THAT(VisibleTexts(), Contains("family@tumbletta.example"));
    EXPECT_FALSE(CanTap("DoNotSell"));

    for (const char* button : {"PrivacyPolicy", "RateUs", "Support"}) {
        Tap(button);
        Tap("OutOfAppPopup/Cancel");
        // Declining must record no link. The Take also empties the record, so after accepting,
        // exactly one link belongs to this button.
        EXPECT_THAT(Calls().Take(CallKind::Link), IsEmpty()) << button;
        Tap(button);
        Tap("OutOfAppPopup/Accept");
        EXPECT_EQ(Calls().Take(CallKind::Link).size(), 1u) << button;
    }
}

TEST_F(SettingsTest, InEuropeBothPrivacyButtonsReopenTheConsentFormAndFollowTheLanguage) {
    // The offset places the player in Europe, and it must be set before the start.
    options.now = "2027-03-01T10:00:00+01:00";
    StartWith(Profile().TutorialDone());
    OpenSettings();
    EXPECT_FALSE(CanTap("DoNotSell"));
    EXPECT_THAT(VisibleTexts(), Contains("Privacy choices"));
    for (const char* button : {"PopupSettings/PrivacyOptions", "PopupSettings/Consent"}) {
        Tap(button);
        // The tap doubles as the check that the form has reopened, and accepting clears it away
        // for the next button.
        Tap("ConsentForm/Accept");
    }

    Tap("PopupSettings/Language");
    Tap("PopupLanguages/Italian");
    EXPECT_THAT(VisibleTexts(), Contains("Scelte sulla privacy"));
}

TEST_F(SettingsTest, TheMagicWordButtonOpensTheCodeField) {
    StartWith(Profile().TutorialDone());
    OpenSettings();
    Tap("PopupSettings/Codes");
    EXPECT_TRUE(IsOpen("PopupPasscode"));
}

TEST_F(SettingsTest, EachSoundSwitchSaysWhetherItIsOnOrOff) {
    // Music begins off and the other rows keep their defaults, so both words are seen before
    // anything is tapped.
    StartWith(Profile().TutorialDone().Pref(player_switches::kMusic, "False"));
    OpenSettings();
    const auto word = [](const std::string& row) {
        const bool on = static_cast<bool>(engine::scenes::Find(row + "Row/On"));
        // The two flags must differ: a row showing both words, or neither, fails here whatever
        // text is returned.
        EXPECT_NE(on, static_cast<bool>(engine::scenes::Find(row + "Row/Off"))) << row;
        return on ? TextAt(row + "Row/On") : TextAt(row + "Row/Off");
    };
    EXPECT_EQ(word("Music"), "Off");
    EXPECT_EQ(word("Sounds"), "On");
    EXPECT_EQ(word("Notifications"), "On");

    Tap("MusicRow/Music");
    Tap("SoundsRow/Sounds");
    // Both switches are tapped before reading, which shows that they moved independently and in
    // opposite directions.
    EXPECT_EQ(word("Music"), "On");
    EXPECT_EQ(word("Sounds"), "Off");
}

}  // namespace
