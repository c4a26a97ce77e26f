#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "platform/call_recorder.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/error_log.h"
#include "support/test_device.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DeviceTest : public testing::Test {
protected:
    ErrorLog errors;
    TestDevice device;
};

TEST_F(DeviceTest, PreferencesReachTheDiskWithinASecondAndKeepTheirTypes) {
    Prefs().SetInt("count", 2);
    Prefs().SetFloat("volume", 1);
    Prefs().SetString("lang", "Thai");
    device.Advance(0.9);
    EXPECT_EQ(Files().Read(Files().DataPath("prefs.json")), R"({"count":2,"lang":"Thai","volume":1.0})");

    Prefs().DeleteKey("lang");
    device.Restart();
    EXPECT_FALSE(Prefs().HasKey("lang"));
    EXPECT_EQ(Prefs().GetFloat("volume"), 1);
    EXPECT_EQ(Prefs().GetInt("volume", -1), -1);
}

TEST_F(DeviceTest, BrokenPreferencesAreCopiedAside) {
    Files().Write(Files().DataPath("prefs.json"), R"({"count":2,"la)");
    device.Restart();
    EXPECT_FALSE(Prefs().HasKey("count"));
    EXPECT_EQ(Files().Read(Files().DataPath("prefs.json.broken")), R"({"count":2,"la)");
}

TEST_F(DeviceTest, AFullDiskLeavesFilesWholeAndPreferencesAreRetried) {
    const std::string path = Files().DataPath("note");
    Files().Write(path, "old");
    device.Files().diskFull = true;
    EXPECT_THROW(Files().Write(path, "newer"), FileError);
    EXPECT_EQ(Files().Read(path), "old");

    Prefs().SetInt("count", 1);
    for (int second = 0; second < 3; ++second) device.Advance(1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("No space")));
    EXPECT_THAT(Files().ListFiles(Files().DataDir()), ElementsAre(path));

    device.Files().diskFull = false;
    device.Advance(1);
    EXPECT_TRUE(Files().Exists(Files().DataPath("prefs.json")));
}

TEST_F(DeviceTest, ASecondInstanceIsRefused) {
    EXPECT_THAT([&] { MakeDesktopDevice(device.options); },
                testing::ThrowsMessage<StartupError>(HasSubstr("already running")));
}

TEST_F(DeviceTest, ASettingsFileOverridesSingleEntriesOrStopsTheStart) {
    const std::string path = Files().DataPath("mine.json");
    const std::string salt = Settings().Get("save.salt");
    Files().Write(path, R"({"save":{"passPhrase":"mine"},"servers.rewards":"http://here"})");
    device.options.settingsFiles.push_back(path);
    device.Restart();
    EXPECT_EQ(Settings().Get("save.passPhrase"), "mine");
    EXPECT_EQ(Settings().Get("servers.rewards"), "http://here");
    EXPECT_EQ(Settings().Get("save.salt"), salt);

    Files().Write(path, "{");
    EXPECT_THAT([&] { device.Restart(); }, testing::ThrowsMessage<StartupError>(HasSubstr(path)));
}

TEST_F(DeviceTest, TheGameClockKeepsToTheNotedBootWhenTheDeviceClockDisagrees) {
    device.options.simulatedStart.reset();
    device.Restart();
    // As if the device's clock had been set forward by decades since the note was made.
    const std::string path = Files().DataPath("clock.json");
    const std::string note = Files().Read(path);
    Files().Write(path, note.substr(0, note.rfind(':')) + ":0}");
    device.Restart();
    EXPECT_LT(Clock().Now().Year(), 1980);

    Files().Write(path, R"({"bootId":"an earlier boot","bootUnixTicks":0})");
    device.Restart();
    EXPECT_GT(Clock().Now().Year(), 1980);
}

TEST_F(DeviceTest, OnlyWebAndMailLinksOpen) {
    for (const char* url : {"https://a", "file:///etc/passwd", "", "-x", "mailto:a@b"}) Links().Open(url);
    EXPECT_THAT(Calls().Take(CallKind::Link), ElementsAre("https://a", "mailto:a@b"));
}

// A promotion's link comes from a server, so the log quotes only its start, whether it is refused or fails to open.
TEST_F(DeviceTest, ALinkThatDoesNotOpenIsQuotedByItsStart) {
    std::vector<std::string> warnings;
    const engine::log::Listener listener{[&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    }};
    Links().launch = [](const std::string&, const LinkOpener::Answer& answer) { answer(false); };
    const std::string letters(8000, 'k');

    Links().Open("market://" + letters);
    Links().Open("https://" + letters);
    device.Advance(0);

    ASSERT_THAT(warnings, ElementsAre(HasSubstr("Not a link that can be opened: \"market://kkk"),
                                      HasSubstr("Nothing could open the link market://kkk"),
                                      HasSubstr("Nothing could open the link https://kkk")));
    for (const std::string& warning : warnings) EXPECT_LT(warning.size(), 200u);
}

}  // namespace
