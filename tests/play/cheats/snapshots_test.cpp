/*
 * Drives the snapshot section of the cheats tool through its buttons and server routes, then reads
 * the result from the list of names, the level variable, the preferences and the files on disk.
 * Most tests set a different level before each snapshot, so that the level read back tells which
 * snapshot the game came from. A restore reloads the game, so a test that begins one has to await
 * the reload before it reads or taps anything else. Server replies must be routed before the tap
 * that asks for them.
 */
#include <gmock/gmock.h>

#include "framework/time/base_clock.h"
#include "framework/time/n_time_manager.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "play/cheats/cheats_test.h"

namespace {

using namespace OrvelFramework::Cheats;
using Brasswick::TimeManager::BaseClock;
using Brasswick::TimeManager::NTimeManager;
using platform::Files;
using platform::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

class SnapshotsTest : public CheatsTest {
protected:
    // The one variable that tells the snapshots apart: a test gives it a new value, restores, and
    // reads it again.
    static constexpr const char* kLevel = "Progress:Level";

    // A changed variable reaches storage only after a delay, so time has to pass between setting
    // the level and tapping Take. Each call therefore also moves the clock on by 3.5 seconds.
    void TakeAtLevel(int level) {
        constexpr double kUntilWritten = 3.5;
        SetVariable(kLevel, std::to_string(level));
        Step(kUntilWritten);
        Tap("Snapshots/Take");
    }

    // A reload has to leave exactly one error, "Restore"; none, or a second one, fails the test.
    // The machine is entered afterwards, so callers can go straight on with play or open the tool
    // again.
    void AwaitReload() {
        EXPECT_THAT(errors.Take(), ElementsAre("Restore"));
        EnterMachine();
    }

    // Keeps the manager's own order, which the tests compare too, since ElementsAre minds the
    // order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SnapShot& snapshot : CheatsManager::GetAllSnapShots()) names.push_back(snapshot.name);
        return names;
    }

    static std::string Warning() { return TextAt("Warning/Message"); }
    // Uploads go to this path itself, downloads to it with a slash and the server's number added.
    const std::string transferPath = kApi + std::string("/snapshots");
};

TEST_F(SnapshotsTest, TheyAreTakenPrunedComparedEditedAndDeleted) {
    StartTool("Snapshots");
    Tap("Snapshots/Unfold");
    Fill("Maximum", "2");
    // A negative period is stored as 0.
    Fill("Period", "-5");
    EXPECT_EQ(Prefs().GetInt("timeToSnapshot"), 0);
    for (const int level : {2, 3, 4}) TakeAtLevel(level);
    // Three are taken with room for two, so Snapshot-0-0 is dropped. The numbers of the others do
    // not move up, and the count of files below shows that the dropped one's file went with it.
    EXPECT_THAT(Names(), ElementsAre("Snapshot-0-1", "Snapshot-0-2"));
    EXPECT_EQ(Files().ListFiles(Files().DataPath("SnapShots")).size(), 2u);

    Tap("Snapshot-0-1/Select");
    Tap("Snapshots/Types");
    Tap("ShowLocal");
    // With local snapshots hidden, the row cannot be tapped and neither can Restore, although a
    // snapshot was selected. Hiding also ends that selection: the taps below select both rows
    // afresh.
    EXPECT_FALSE(CanTap("Snapshot-0-1/Select"));
    EXPECT_FALSE(CanTap("Snapshots/Restore"));
    Tap("ShowLocal");
    Tap("Snapshots/Unfold");

    Tap("Snapshot-0-2/Select");
    Tap("Snapshot-0-1/Select");
    Tap("Snapshots/Compare");
    // Levels 2, 3 and 4 were saved as 0-0, 0-1 and 0-2. Snapshot-0-2 was selected first and gives
    // val1, "4"; Snapshot-0-1 gives val2, "3".
    EXPECT_EQ(
        platform::Clipboard().Text(),
        R"([{"collection":"Progress","variables":[{"idVar":"3f6c1a52-7d0e-4b8a-9c21-5e4d8a7b2001","name":"Level",)"
        R"("val1":"4","val2":"3","overValue":null,"included":true}],"GroupIncluded":true}])");
    Tap("Warning/Yes");
    // Select works as a switch. Both rows are still selected after the comparison, so this tap
    // takes Snapshot-0-1 out and Delete removes just Snapshot-0-2.
    Tap("Snapshot-0-1/Select");
    Tap("Snapshots/Delete");

    Tap("Snapshot-0-1/Header");
    Tap("Snapshot-0-1/Important");
    Tap("Snapshot-0-1/Edit");
    Fill("NewName", "Keeper");
    Tap("Snapshot-0-1/Save");
    Restart();
    EXPECT_THAT(Names(), ElementsAre("Keeper"));
    // The list and the count can differ: Keeper is listed here while the count is 0, so one cannot
    // stand in for the other.
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 0);
}

TEST_F(SnapshotsTest, ARestoreLeadsIntoAPlayableGameAndBackToThePresent) {
    StartTool("Snapshots");
    CheatsManager::SetMaxSnapShots(2);
    TakeAtLevel(2);
    TakeAtLevel(3);
    Skip(3600);
    SetVariable(kLevel, "7");  // Not yet written when the restore begins.
    Tap("Snapshot-0-0/Select");
    Tap("Snapshots/Restore");
    AwaitReload();

    EXPECT_EQ(Variable(kLevel), "2");
    // The maximum of 2 holds during a restore as well. Present takes a place and Snapshot-0-1
    // gives way, although Snapshot-0-0, the one being restored, is older.
    EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0", "Present"));
    // The game's time goes back to the moment of the snapshot while the base clock runs on, so
    // they differ by the 3600 seconds skipped, give or take the seconds spent on steps.
    EXPECT_NEAR((BaseClock::Now() - NTimeManager::CurrentTime()).TotalMinutes(), 60, 1);
    Tap("GrabButton");
    EXPECT_NE(drive::ClawPhase(), "Moving");
    Restart();

    OpenTool("Snapshots");
    CheatsManager::SetMaxSnapShots(3);
    TakeAtLevel(5);
    // The first snapshot after a restore names the restored one as its predecessor, not Present.
    EXPECT_EQ(CheatsManager::GetAllSnapShots().back().prevFile, CheatsManager::GetAllSnapShots().front().file);
    // The same level twice still makes two snapshots. Pruning to 3 passes over Present and drops
    // newer ones, which is why Snapshot-1-4 and Snapshot-1-5 are left beside it.
    for (const int level : {6, 6}) TakeAtLevel(level);
    EXPECT_THAT(Names(), ElementsAre("Present", "Snapshot-1-4", "Snapshot-1-5"));
    Tap("Snapshots/ToPresent");
    AwaitReload();

    // Level 7 had not been written when the restore began, so Present must have taken it from the
    // running game. Going back uses Present up, and ends both the time shift and the branch.
    EXPECT_EQ(Variable(kLevel), "7");
    EXPECT_THAT(Names(), ElementsAre("Snapshot-1-4", "Snapshot-1-5"));
    EXPECT_EQ(NTimeManager::CurrentTime(), BaseClock::Now());
    EXPECT_EQ(CheatsManager::currentBranchId(), 0);
    EXPECT_TRUE(CanTap("GrabButton"));
}

TEST_F(SnapshotsTest, PresentOutlivesADeleteUntilItIsRestored) {
    StartTool("Snapshots");
    TakeAtLevel(2);
    SetVariable(kLevel, "7");
    Tap("Snapshot-0-0/Select");
    Tap("Snapshots/Restore");
    AwaitReload();

    OpenTool("Snapshots");
    Tap("Present/Select");
    Tap("Snapshot-0-0/Select");
    Tap("Snapshots/Delete");
    EXPECT_EQ(Warning(), "Present stays until you go back to it");
    Tap("Warning/Yes");
    // Both rows were selected, yet just Snapshot-0-0 is gone: the delete leaves Present out and
    // does the rest.
    EXPECT_THAT(Names(), ElementsAre("Present"));
    Tap("Snapshots/ToPresent");
    AwaitReload();

    EXPECT_EQ(Variable(kLevel), "7");
    EXPECT_THAT(Names(), ElementsAre());
    EXPECT_FALSE(Prefs().HasKey("SnapShotDateTime"));
}

TEST_F(SnapshotsTest, ABrokenSnapshotRestoresNothing) {
    StartTool("Snapshots");
    TakeAtLevel(2);
    const std::string path = CheatsManager::GetAllSnapShots().front().Path();
    Tap("Snapshot-0-0/Select");
    // The whole store is kept as text, so a restore that fails halfway shows up whichever key it
    // touched.
    const std::string before = Prefs().ToJsonText();

    Files().Write(path, "not a save");
    Tap("Snapshots/Restore");
    Tap("Warning/Yes");
    // First the file holds junk, then there is none. Either way the selection outlasts the
    // failure, so Restore can be tapped again, and the entry stays in the list.
    Files().Delete(path);
    Tap("Snapshots/Restore");
    Tap("Warning/Yes");

    EXPECT_EQ(Prefs().ToJsonText(), before);
    EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0"));
}

TEST_F(SnapshotsTest, AnUploadedSnapshotIsDownloadedAndApplied) {
    cheatsServer.Route(transferPath, R"({"success":1,"insertId":123456})");
    StartTool("Snapshots");
    TakeAtLevel(8);
    Tap("Snapshot-0-0/Select");
    Tap("Snapshots/Upload");
    EXPECT_EQ(Warning(), "The snapshot was uploaded successfully\nSnapshot server ID: 123456");
    Tap("Warning/Yes");
    Fill("ServerId", "123456");
    Tap("Snapshots/Download");
    // The upload tied the number 123456 to the local snapshot, so asking for it again makes no
    // copy.
    EXPECT_EQ(Warning(), "The snapshot 123456 already exist with the name Snapshot-0-0");
    Tap("Warning/Yes");

    // Taken at the same moment as the local one, so it asks for the same file.
    const auto sent = cheatsServer.Requests().at(0).fields;
    const CheatsManager::SnapshotData reply{
        {.success = 1},
        {.idSnapshot = 77, .name = "Theirs", .creationTime = sent.at("creationTime"), .json = sent.at("json")}};
    cheatsServer.Route(transferPath + "/77", engine::ToJsonText(reply));
    // A level other than 8, so that the 8 found after the reload can come only from the downloaded
    // snapshot.
    SetVariable(kLevel, "1");
    // The leading zero has to be dropped for the request to reach the route that ends in 77.
    Fill("ServerId", "077");
    Tap("Snapshots/Download");
    Tap("Applysnapshot");
    AwaitReload();

    EXPECT_EQ(Variable(kLevel), "8");
    EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0", "Theirs"));
    // Two files for two names: the download was given a file of its own and did not overwrite the
    // local one.
    EXPECT_EQ(Files().ListFiles(Files().DataPath("SnapShots")).size(), 2u);
    EXPECT_FALSE(Prefs().HasKey("SnapShotOriginal"));
}

// They may be megabytes long: reading them in the frame that they arrive in would hold the game up.
TEST_F(SnapshotsTest, ADownloadedSnapshotOrMacroIsReadOffTheFrame) {
    const CheatsManager::SnapshotData snapshot{
        {.success = 1}, {.idSnapshot = 5, .name = "Theirs", .creationTime = "2027-02-01T09:00:00", .json = "[]"}};
    cheatsServer.Route(transferPath + "/5", engine::ToJsonText(snapshot));
    cheatsServer.Route(kApi + std::string("/macros/7"), R"({"success":1,"message":{"macro":"Wait 60"}})");
    StartTool("Snapshots");
    std::string macro;
    CheatsManager::DownloadSnapshot("5");
    CheatsManager::DownloadMacro(7, [&](const CheatsManager::Macro& came) { macro = came.macro; });
    game->Frame();  // Both replies come in while it ends.
    // Both requests have been sent by now, so the empty list and macro mean that the replies are
    // still being read, not that nothing was asked.
    EXPECT_EQ(cheatsServer.Requests().size(), 2u);
    EXPECT_THAT(Names(), testing::IsEmpty());
    EXPECT_EQ(macro, "");

    Step(0.1);
    EXPECT_THAT(Names(), ElementsAre("Theirs"));
    EXPECT_EQ(macro, "Wait 60");
}

TEST_F(SnapshotsTest, ADownloadedSnapshotKeepsOnlyTheStartOfItsServersTexts) {
    // Each round adds 2 + 3 + 4 = 9 bytes of UTF-8, so the 90 bytes compared below are ten whole
    // rounds, or 30 characters, and end between two characters.
    std::string rant;
    while (rant.size() < 1'000'000) rant += "é卵🥚";
    const CheatsManager::SnapshotData snapshot{{.success = 1},
                                               {.idSnapshot = 5,
                                                .name = rant,
                                                .description = rant,
                                                .device = {.description = rant, .OS = rant},
                                                .version = rant,
                                                .creationTime = "2027-02-01T09:00:00",
                                                .json = "[]"}};
    cheatsServer.Route(transferPath + "/5", engine::ToJsonText(snapshot));
    StartTool("Snapshots");
    CheatsManager::DownloadSnapshot("5");
    Step(1);
    const SnapShot stored = CheatsManager::GetAllSnapShots().at(0);
    for (const std::string& text : {stored.name, stored.description, stored.version, stored.author, stored.os}) {
        EXPECT_THAT(text, testing::StartsWith(rant.substr(0, 90)));
        EXPECT_LT(text.size(), 200u);
    }
}

TEST_F(SnapshotsTest, AFailedTransferSaysSoAndCanBeClosed) {
    StartTool("Snapshots");
    Tap("Snapshots/Take");
    for (const char* reply : {"", "junk", R"({"success":0})"}) {
        cheatsServer.Route(transferPath, reply);
        Tap("Snapshot-0-0/Select");
        Tap("Snapshots/Upload");
        EXPECT_EQ(Warning(), "Failed to upload snapshot");
        Tap("Warning/Yes");
    }
    Fill("ServerId", "5");
    // The last reply reports success, but its creationTime is no time, so it has to fail like the
    // others. The count at the end shows that none of these replies added a snapshot.
    for (const char* reply : {"", "junk", R"({"success":2})", R"({"success":1,"bundle":{"creationTime":"../../x"}})"}) {
        cheatsServer.Route(transferPath + "/5", reply);
        Tap("Snapshots/Download");
        EXPECT_EQ(Warning(), "Failed to download snapshot");
        Tap("Warning/Yes");
    }
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 1);
}

TEST_F(SnapshotsTest, AutomaticOnesRestWhileTheSectionShowsAndGoOnAfterARestore) {
    StartTool("Snapshots");
    Tap("Snapshots/Unfold");
    Fill("Period", "10");
    Step(35);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 0);
    OpenTool("Time");
    Step(20);
    // 20 seconds at a period of 10 give two. The 35 seconds before, with the section open, are not
    // made up for.
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 2);

    EXPECT_TRUE(CheatsManager::OfRoot().RestoreSnapshot(CheatsManager::GetAllSnapShots().front()));
    Step(1);
    AwaitReload();
    // Counted again only now, as the restore itself may change the number. Ten seconds more must
    // add exactly one.
    const int count = CheatsManager::GetSnapshotsCount();
    Step(10);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), count + 1);
}

}  // namespace
