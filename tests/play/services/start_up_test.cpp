#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/data/dao.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/stand_in_attribution.h"
#include "platform/desktop/stand_in_consent.h"
#include "platform/dialogs.h"
#include "play/services/services_test.h"
#include "scenes/startup/startup_scenes.h"
#include "services/privacy/consent_controller.h"
#include "services/startup/basic_setup_data.h"
#include "services/startup/launch_facts.h"
#include "services/startup/unified_splash_screen.h"
#include "services/transitions/scene_names.h"

namespace {

using namespace testing;
using platform::Prefs;

class StartUpTest : public ServicesTest {
protected:
    // The clock has to be set before Launch. Its offset of +03:45 lies just inside the band that
    // gets the European questions.
    void LaunchInEurope() {
        options.now = kInEurope;
        Launch();
    }

    // The age goes in digit by digit, so "Key3" and "Key0" make 30. This suits only a European
    // launch, since elsewhere the age gate comes without the notice.
    void PassNoticeAndAgeGate(const char* tens, const char* units) {
        Tap("PrivacyNotice/Accept");
        for (const char* key : {tens, units, "Ok"}) Tap(key);
    }

    static bool IsOptedIn() { return platform::Get<platform::StandInAttribution>().optedIn; }
};

TEST_F(StartUpTest, TheFirstLaunchInEuropeAsksThreeThingsAndTheSecondNone) {
    LaunchInEurope();
    PassNoticeAndAgeGate("Key3", "Key0");
    Tap("ConsentForm/Accept");
    WaitForPrompt();
    EXPECT_EQ(TextAt("LoadingText"), "Tap to continue");
    // A tip that still begins with "loading_tip" would be the key of a text and not the text
    // itself.
    EXPECT_THAT(TextAt("Tip"), AllOf(Not(IsEmpty()), Not(StartsWith("loading_tip"))));
    EXPECT_EQ(TextAt("Version"), "1.0.0 - Google");

    // Without a tap the title stays, however long the player waits.
    Step(20);
    EXPECT_EQ(drive::ActiveScene(), scene_names::kGameSplash);
    Tap("TapToContinue");
    Step(1);
    EXPECT_EQ(drive::ActiveScene(), scene_names::kMain);
    EXPECT_EQ(engine::scenes::Count(), 1);
    EXPECT_TRUE(IsOptedIn());
    EXPECT_EQ(Prefs().GetString("UserType"), "EU");
    EXPECT_EQ(Prefs().GetInt("MySessions"), 2);
    // This look empties the whole record, including calls with another prefix, so the look after
    // the relaunch sees only what came later.
    EXPECT_THAT(Calls("analytics"), ElementsAre("analytics event TUTORIAL_0"));

    // The second launch must reach the prompt without a single answer, and it counts one more
    // session, from 2 to 3.
    Relaunch();
    WaitForPrompt();
    EXPECT_THAT(Calls("analytics"), IsEmpty());
    EXPECT_EQ(Prefs().GetInt("MySessions"), 3);
}

// The offset is cut to whole hours toward zero: -02:30 becomes -2 and +03:45 becomes 3, which are
// both inside, while -3 and 4 are outside. Rounding down would turn -02:30 into -3 and lose it.
TEST_F(StartUpTest, TheEuropeanBandGoesByWholeHours) {
    const std::pair<const char*, bool> zones[]{
        {"-03:00", false}, {"-02:30", true}, {"+03:45", true}, {"+04:00", false}};
    for (const auto& [zone, european] : zones) {
        options.now = std::string("2027-03-01T10:00:00") + zone;
        Launch();
        Step(4);
        // The two checks are opposites, because outside the band the age gate is the first
        // question and inside it the notice comes before the gate.
        EXPECT_EQ(CanTap("PrivacyNotice/Accept"), european) << zone;
        EXPECT_EQ(CanTap("AgeGate/Key1"), !european) << zone;
    }
}

TEST_F(StartUpTest, TheKeypadKeepsTheLastTwoDigitsAndRefusesZero) {
    Launch();
    // A leading zero is dropped, a third digit pushes out the first (12 and then 3 gives 23), and
    // erasing goes back through 2 to the empty display, where one more Erase changes nothing.
    const std::pair<const char*, const char*> steps[]{{"Key0", "- -"}, {"Key1", "1"},  {"Key2", "12"},
                                                      {"Key3", "23"},  {"Erase", "2"}, {"Erase", "- -"},
                                                      {"Erase", "- -"}};
    for (const auto& [key, shown] : steps) {
        Tap(key);
        EXPECT_EQ(TextAt("Age"), shown);
        // Ok can be tapped only while there is a number, so an empty age cannot be sent.
        EXPECT_EQ(CanTap("Ok"), TextAt("Age") != "- -");
    }
}

TEST_F(StartUpTest, ThePrivacyQuestionsFitInEveryLanguageAndKeepFrenchMarksBesideTheirWords) {
    // Reads `options.language` when it is called, so one lambda serves each language of the loop.
    // It runs once for the notice and once for the age gate.
    const auto expectAllToFit = [this] {
        for (const drive::ShownText& text : drive::Texts()) {
            EXPECT_FALSE(text.overflow || text.missesGlyphs) << options.language << ": " << text.text;
            // After a plain space, a mark could wrap onto a line of its own.
            if (options.language == "French") EXPECT_THAT(text.text, Not(ContainsRegex(" [?!:;]")));
        }
    };
    for (const auto& language : {"English", "Spanish", "French", "Portuguese", "Russian", "ChineseSimplified",
                                 "ChineseTraditional", "Japanese", "German", "Italian", "Korean", "Thai", "Malay"}) {
        options.language = language;
        options.now = kInEurope;
        Launch(Profile().Pref("HasShownGDPR", 0));
        Step(2.6);
        // The label reads "Accept" in English and must differ in the other languages, which shows
        // that the translation is really in use. Otherwise the checks for fit would measure
        // English text again and again.
        EXPECT_EQ(TextAt("Accept/Label") == "Accept", options.language == "English");
        expectAllToFit();
        Tap("Accept");
        // One digit is typed first, so that the gate is measured with an age on display.
        Tap("Key1");
        expectAllToFit();
    }
}

TEST_F(StartUpTest, ThePrivacyNoticeNamesTheGameByTheTitleOfItsLanguage) {
    for (const auto& language :
         {"English", "Russian", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "Thai", "German"}) {
        options.language = language;
        options.now = kInEurope;
        Launch(Profile().Pref("HasShownGDPR", 0));
        Step(2.6);
        // The expected title comes from the game's own localization table, and ColumnOf picks the
        // member that holds this language. A new translation therefore needs no change here.
        const Localization* title =
            FindRow(DAO::Data().Internationalization.Localization, &Localization::key, "game_title");
        // Has to stop the test, because the next line reads through the pointer.
        ASSERT_NE(title, nullptr);
        EXPECT_THAT(TextAt("Notice"), StartsWith(title->*Localization::ColumnOf(language))) << language;
    }
}

// At 15 the consent form is skipped altogether. The next test shows that 16 is old enough to be
// asked.
TEST_F(StartUpTest, AMinorIsNeverAskedForConsentNorOptedIn) {
    LaunchInEurope();
    PassNoticeAndAgeGate("Key1", "Key5");
    WaitForPrompt();
    // An extra minute, so that a late opt-in or consent request would be caught as well.
    Skip(60);
    // All three conditions share one look without a prefix, since a second look would find the
    // record empty.
    EXPECT_THAT(Calls(), AllOf(Contains("attribution connect").Times(2), Not(Contains("attribution opt in")),
                               Not(Contains(StartsWith("consent")))));
}

TEST_F(StartUpTest, ARefusalKeepsAttributionOptedOut) {
    LaunchInEurope();
    PassNoticeAndAgeGate("Key1", "Key6");
    Tap("ConsentForm/Refuse");
    WaitForPrompt();
    Skip(60);
    // Each also holds for an empty list, so Not(IsEmpty()) is needed to prove that an opt-out was
    // sent at all.
    EXPECT_THAT(Calls("attribution opt"), AllOf(Not(IsEmpty()), Each("attribution opt out")));
}

TEST_F(StartUpTest, WithdrawnConsentCountsAtOnce) {
    options.now = kInEurope;
    StartWith(Profile().TutorialDone());
    // Without this check the test could pass for a player who had never been opted in.
    ASSERT_TRUE(IsOptedIn());
    ConsentController::OpenPrivacyOptions();
    Tap("ConsentForm/Refuse");
    EXPECT_FALSE(IsOptedIn());
}

TEST_F(StartUpTest, AFailingConsentServiceMeansNoConsentAndNoWait) {
    for (const auto fault : {&platform::StandInConsent::updateFails, &platform::StandInConsent::formFails}) {
        options.now = kInEurope;
        Launch(Profile().TutorialDone());
        platform::Get<platform::StandInConsent>().*fault = true;
        WaitForPrompt();
        // Exactly one error is expected. Taking it here also leaves the list empty for the second
        // fault.
        EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("Failed to gather consent")));
        EXPECT_THAT(Calls("attribution opt"), AllOf(Not(IsEmpty()), Each("attribution opt out")));
    }
}

TEST_F(StartUpTest, AnEarlyTapCountsAndTheBackKeyDoesNothingBehindTheSplash) {
    Launch(Profile().TutorialDone());
    Step(2.5);
    Back();
    // A bare point on the screen, because the prompt is not there to be tapped by name yet. The
    // tap is remembered, and the game reaches the machine with no other.
    game->Tap({270, 480});
    Step(5);
    EXPECT_EQ(drive::ActiveScene(), scene_names::kMain);
    EXPECT_TRUE(CanTap("MenuButton"));
}

TEST_F(StartUpTest, TooLittleSpaceEndsTheLaunchAtTheTitle) {
    const struct {
        const char *language, *free, *sayGoodbye;
    } cases[]{{"English", "7 MB", "Free some space on your device, then start Tumbletta again."},
              {"Russian", "7 МБ", "Освободи место на устройстве и запусти Тамблетту снова."}};
    for (const auto& [language, free, sayGoodbye] : cases) {
        SCOPED_TRACE(language);
        Launch(Profile().TutorialDone().Pref("lang", language));
        platform::Get<platform::DesktopFiles>().pretendFreeMegabytes = 7;
        Step(5);
        // The popup must name the free space with the unit of the language, MB or МБ.
        EXPECT_THAT(VisibleTexts(), Contains(HasSubstr(free)));
        Tap("PopupFreeDiskSpace/Close");
        // Closing the popup must not let the launch go on: after 15 seconds there is still no
        // prompt, the progress bar is gone and the loading text says goodbye.
        Step(15);
        EXPECT_EQ(drive::ActiveScene(), scene_names::kGameSplash);
        EXPECT_FALSE(CanTap("TapToContinue"));
        EXPECT_FALSE(engine::scenes::Find("Title/Progress"));
        EXPECT_EQ(TextAt("LoadingText"), sayGoodbye);
    }
}

TEST_F(StartUpTest, OptingOutOfTheSaleOfDataQuitsAndTurnsAttributionOff) {
    StartWith(Profile().TutorialDone());
    for (const char* control : {"MenuButton", "SettingsButton", "DoNotSell", "Dialog/OptOut", "Dialog/Ok"})
        Tap(control);
    EXPECT_TRUE(game->HasEnded());

    // The choice has to outlast the game that was quit, so the calls are looked at after a
    // restart.
    Restart();
    EXPECT_THAT(Calls("attribution opt"), AllOf(Not(IsEmpty()), Each("attribution opt out")));
}

TEST_F(StartUpTest, AConsentFormLeftUnansweredComesBackOverTheTitle) {
    LaunchInEurope();
    PassNoticeAndAgeGate("Key3", "Key0");
    WaitUntil([] { return CanTap("ConsentForm/Accept"); });
    Relaunch();
    Step(10);
    // A tap on the title that lands before the form is answered. The form must still come and wait
    // for its own answer.
    game->Tap({10, 10});
    Step(3);
    Tap("ConsentForm/Accept");
    EnterMachine();
    Step(3);
    EXPECT_TRUE(IsOptedIn());
    EXPECT_TRUE(CanTap("PopupTutorial/Next"));
    // A single launch played to the title also gives 2, as in the first test, so the one that was
    // broken off adds nothing.
    EXPECT_EQ(Prefs().GetInt("MySessions"), 2);
}

TEST_F(StartUpTest, TheTapThatAnswersADeviceSheetIsNotTheTitlesTap) {
    LaunchInEurope();
    PassNoticeAndAgeGate("Key3", "Key0");
    WaitUntil([] { return CanTap("ConsentForm/Accept"); });
    Relaunch();
    WaitUntil([] { return CanTap("ConsentForm/Accept"); });
    Tap("ConsentForm/Accept");
    // A second sheet right after the form, so that two answering taps in a row come close to the
    // title.
    platform::Dialogs().Show(platform::Dialog{.title = "Over the title"});
    Tap("Dialog/Ok");
    // If either answer had counted as the title's tap, the game would have left the splash during
    // these 15 seconds.
    Step(15);
    EXPECT_EQ(drive::ActiveScene(), scene_names::kGameSplash);
    Tap("TapToContinue");
    Step(1);
    EXPECT_EQ(drive::ActiveScene(), scene_names::kMain);
}

TEST_F(StartUpTest, TheSetupCanPutTheTitleBeforeTheQuestions) {
    Launch();
    // Changes the loaded setup in place. The launch scene is then loaded a second time, because
    // the first one began with the old value.
    engine::resources::Load<BasicSetupData>(BasicSetupData::kPath)->loadScreenBefore = true;
    engine::scenes::Load(scene_names::kLaunch);
    WaitUntil([] { return CanTap("AgeGate/Key1"); });
    EXPECT_TRUE(engine::scenes::Find("GameSplash"));
    EnterMachine();
}

TEST_F(StartUpTest, ASplashWithoutATitleHandsOverToTheOlderRoad) {
    Launch(Profile().TutorialDone());
    EnterMachine();
    engine::scenes::Load(scene_names::kLoading);
    Step(0.2);
    Node& splash = engine::scenes::ActiveTop().BuildChild("Splash", BuildGameSplashScene);
    // With its image taken away, the splash has no title to show and must load the separate splash
    // scene, from which the machine can still be reached.
    splash.GetInChildren<UnifiedSplashScreen>()->gameSplashImage = {};
    WaitUntil([] { return static_cast<bool>(engine::scenes::Named(scene_names::kSplash)); });
    EnterMachine();
}

}  // namespace
