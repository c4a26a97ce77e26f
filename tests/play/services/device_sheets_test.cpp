/*
 * Works the device's date picker as a player would and reads the chosen date back from a toast,
 * which must then fade.
 */
#include "platform/dialogs.h"
#include "support/play_test.h"

namespace {

TEST_F(PlayTest, TheDevicesPickerAnswersWithTheChosenDateAndItsToastFadesAway) {
    StartWith(Profile().TutorialDone());
    platform::Dialogs().Show(platform::Picker{
        .initial = {2027, 1, 31}, .onPicked = [](engine::DateTime date) { platform::Dialogs().Toast(date.ToIso()); }});
    Back();
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());

    // A month up from 31 January lands on 28 February, as 2027 is no leap year, and a day down
    // gives the 27th.
    for (const char* control : {"Month/Up", "Day/Down", "Picker/Ok"}) Tap(control);
    EXPECT_EQ(TextAt("Toast/Text"), "2027-02-27T00:00:00");
    Step(2);
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(testing::StartsWith("2027"))));
}

}  // namespace
