/*
 * Pauses the game and compares the notifications it leaves pending with the state of eggs,
 * machines, slots and settings. A test sets that state first, since the schedule is made at the
 * pause, and reads it before Resume, which clears it. Schedule turns the pending list into short
 * texts of channel and delay, in the order in which they were scheduled.
 */
#include <set>

#include "engine/core/strings.h"
#include "foundation/data/dao.h"
#include "platform/clock.h"
#include "platform/desktop/stand_in_notifications.h"
#include "play/services/services_test.h"
#include "services/ads/ad_manager.h"
#include "services/localization/localization_manager.h"

namespace {

using namespace testing;

class RemindersTest : public ServicesTest {
protected:
    void SetUp() override { StartWith(Profile().TutorialDone().Slots(3)); }

    static const auto& Pending() { return platform::Get<platform::StandInNotifications>().pending; }

    // Each as its channel and its delay to the nearest minute.
    static std::vector<std::string> Schedule() {
        // Rounding to the minute absorbs the moments that pass between setting a time and pausing:
        // 4:59:59 still reads as 5:00.
        std::vector<std::string> schedule;
        for (const auto& reminder : Pending()) {
            const long minutes = std::lround(reminder.delaySeconds / 60);
            schedule.push_back(fmt::format("{} {}:{:02}", reminder.channelId, minutes / 60, minutes % 60));
        }
        return schedule;
    }

    static engine::DateTime InHours(double hours) { return platform::Clock().Now().AddHours(hours); }

    static void PutEgg(int slot, engine::DateTime ready) {
        Player().elementsInSlot.at(slot) = PlayerSlotContains{.time = ready, .element = "EGG_001", .index = slot};
    }
};

TEST_F(RemindersTest, PausingSchedulesEveryReminderAndResumingClearsThem) {
    PutEgg(0, InHours(5));
    PutEgg(2, InHours(2));
    // The machines share one reminder, set by the later reset at 3 hours, with another 12 hours
    // on. Each egg has three, 12 hours apart, and the egg ready first comes first, although it
    // lies in the higher slot. Slot 1 stays empty and brings the FREE_SLOT entries.
    Player().timeOfMachineReset = {{"MACHINE_0001", InHours(1)}, {"MACHINE_0002", InHours(3)}};

    game->Pause();
    EXPECT_THAT(Schedule(), ElementsAre("EGG_TIMER 2:00", "EGG_TIMER 14:00", "EGG_TIMER 26:00", "EGG_TIMER 5:00",
                                        "EGG_TIMER 17:00", "EGG_TIMER 29:00", "MACHINE_RESET 3:00",
                                        "MACHINE_RESET 15:00", "RETENTION 24:00", "RETENTION 72:00", "DAILY_TASK 14:00",
                                        "FREE_SLOT 0:01", "FREE_SLOT 16:00", "FREE_SLOT 48:00"));
    // Six egg reminders come before these, so 6 and 7 are the two for the machines.
    EXPECT_EQ(Pending().at(6).title, "Tumbletta is restocked!");
    EXPECT_EQ(Pending().at(7).title, "Tumbletta is overflowing!");

    game->Resume();
    EXPECT_THAT(Pending(), IsEmpty());
}

// A phone shows a notification's text as it is, so the spaces that only say where a line may wrap would show.
TEST_F(RemindersTest, AReminderSaysWhatItsTextSaysInALanguageWrittenWithoutSpaces) {
    PutEgg(0, InHours(5));
    Player().timeOfMachineReset = {{"MACHINE_0001", InHours(1)}};
    for (const std::string language : {"Korean", "Thai", "Japanese", "ChineseSimplified", "ChineseTraditional"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->ChangeLanguage(language);
        // The column is a pointer to the member that holds this language's text, so one lookup by
        // key serves all languages.
        const auto cell = [column = Localization::ColumnOf(language)](const std::string& key) {
            return FindRow(DAO::Data().Internationalization.Localization, &Localization::key, key)->*column;
        };
        const auto filled = [&cell](const std::string& key) {
            std::string text = cell(key);
            // The closing bracket keeps <egg> from matching inside <eggs>, so the order of the
            // replacements does not matter.
            for (const auto& [tag, filler] : {std::pair{"<title>", "game_title"},
                                              {"<egg>", "egg_general_singular"},
                                              {"<eggs>", "eggs_general_plural"}})
                text = engine::Replace(text, tag, cell(filler));
            return text;
        };
        std::set<std::pair<std::string, std::string>> written;
        // Titles and messages are kept as pairs, so a title joined to another row's message would
        // not pass.
        for (const Notification& row : DAO::Data().Parameters.Notification)
            written.emplace(filled(row.title), filled(row.message));

        game->Pause();
        // Keeps the loop below from passing on a list that is empty or nearly so.
        ASSERT_THAT(Pending(), SizeIs(Gt(6)));
        for (const auto& reminder : Pending())
            EXPECT_TRUE(written.contains({reminder.title, reminder.message}))
                << reminder.title << " | " << reminder.message;
        game->Resume();
    }
}

TEST_F(RemindersTest, WhatIsOverNotStartedOrMomentsAwayNeedsNoReminder) {
    PutEgg(0, platform::Clock().Now().AddSeconds(14));
    PutEgg(1, engine::DateTime::Min());
    PutEgg(2, InHours(-1));
    Player().timeOfMachineReset = {{"MACHINE_0001", InHours(-1)}};

    game->Pause();
    // The egg that is 14 seconds away loses its first reminder but keeps those 12 and 24 hours
    // later. The one ready an hour ago gets none, or 11:00 would be listed. With all three slots
    // filled there is no FREE_SLOT either.
    EXPECT_THAT(Schedule(), ElementsAre("EGG_TIMER 12:00", "EGG_TIMER 24:00", "RETENTION 24:00", "RETENTION 72:00",
                                        "DAILY_TASK 14:00"));
}

TEST_F(RemindersTest, NothingIsScheduledWhenSwitchedOffBeforeTheAgeGateOrDuringAVideo) {
    const auto scheduledByAPause = [this] {
        game->Pause();
        // Copied before the game resumes, because resuming empties the list.
        const auto schedule = Schedule();
        game->Resume();
        return schedule;
    };
    platform::Prefs().SetString("localNotification", "False");
    EXPECT_THAT(scheduledByAPause(), IsEmpty());

    // Switched on again, so that the missing age is the only reason left for an empty schedule.
    platform::Prefs().SetString("localNotification", "True");
    platform::Prefs().DeleteKey("PlayerAge");
    EXPECT_THAT(scheduledByAPause(), IsEmpty());

    platform::Prefs().SetInt("PlayerAge", 9);
    // Shows that reminders are back once an age is known, so the empty list after the next step is
    // due to the video.
    EXPECT_THAT(scheduledByAPause(), Not(IsEmpty()));
    AdManager::Instance()->RewardWithAd({});
    Step(1);
    EXPECT_THAT(scheduledByAPause(), IsEmpty());
}

}  // namespace
