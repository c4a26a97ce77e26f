/*
 * Exercises the snapshot store through CheatsManager: taking, linking, pruning, downloading and
 * importing snapshots, and reloading them after a restart. Each snapshot is a record in an index,
 * SHDB.txt, with a file of its own in the SnapShots folder, and records are chained by prevFile
 * and nextFile. Downloads are written by a worker on the Replies lane, so those tests wait for
 * that lane and then step frames before they look at the result.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "engine/core/worker.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/framework_test.h"
#include "platform/desktop/desktop_files.h"
#include "platform/files.h"

namespace {

using namespace OrvelFramework::Cheats;
using platform::Files;
using platform::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

class SnapshotStoreTest : public FrameworkTest {
protected:
    // The base class has already booted the framework here. The store survives a restart only if
    // the saved counter holds this code, as the last test shows.
    SnapshotStoreTest() { CheatsManager::OfRoot().AddCheatUses("ñunlocktool"); }

    static std::string Take() { return CheatsManager::MakeSnapshot(TypeSH::demand)->file; }
    // Asks the manager at each call, so tests can use it on both sides of a Restart.
    static SnapShotDB& Store() { return CheatsManager::SHDB().value(); }
};

TEST_F(SnapshotStoreTest, SnapshotsOfOneMomentGetTheirOwnFilesAndStayLinked) {
    const std::string a = Take(), b = Take(), c = Take();
    // Removing the middle of a, b, c must join its neighbours. The restart then shows that the new
    // links were saved and not merely held in memory.
    Store().RemoveSnapshot(b);
    Restart();

    EXPECT_EQ(Store().Find(a)->nextFile, c);
    EXPECT_EQ(Store().Find(c)->prevFile, a);
    EXPECT_EQ(Files().ListFiles(Files().DataPath("SnapShots")).size(), 2u);
}

// A downloaded snapshot may be megabytes, too long to write on the frame. Until the worker has written it, its record
// stays out of the store and its file is taken by no other.
TEST_F(SnapshotStoreTest, ADownloadIsWrittenOffTheFrameUnderAFileOfItsOwn) {
    std::promise<void> release;
    // Holds up the Replies lane, so the download's write stays queued until release is set.
    engine::worker::Post([held = release.get_future().share()] { held.wait(); }, engine::worker::Lane::Replies);
    int downloaded = 0;
    CheatsManager::OnDownloadSetSuccess().Subscribe(NewNode(), [&] { ++downloaded; });
    const SnapShot theirs{.idServer = 5, .file = "theirs", .type = TypeSH::online, .important = true};

    CheatsManager::OfRoot().StartRoutine(
        CheatsManager::ReciveSnapshot(5, std::make_shared<const std::string>("[1]"), theirs));
    // The name is reserved although no file exists yet, so this record, which asks for the same
    // one, gets a suffix.
    const std::string local = Store().AddExternalSnapshot("[2]", {.file = "theirs"});
    Step();
    Step();
    EXPECT_EQ(local, "theirs_2");
    EXPECT_FALSE(Store().ExistServerSnapshot(5));
    EXPECT_FALSE(Files().Exists(theirs.Path()));
    EXPECT_EQ(downloaded, 0);

    release.set_value();
    // An empty job on the same lane ends after the write queued before it. The steps that follow
    // let the routine see the result and store the record.
    engine::worker::Post([] {}, engine::worker::Lane::Replies).Wait();
    Step();
    Step();
    ASSERT_TRUE(Store().ExistServerSnapshot(5));
    EXPECT_EQ(Store().ExistServerSnapshot(5)->file, "theirs");
    EXPECT_EQ(Store().ExistServerSnapshot(5)->GetJSON(), "[1]");
    EXPECT_EQ(downloaded, 1);
}

// A download that the disk cannot take is not stored: the error is logged, the failure is raised, and its file's name
// is free again for the next record.
TEST_F(SnapshotStoreTest, ADownloadThatCannotBeWrittenIsNotStored) {
    int downloaded = 0, failed = 0;
    CheatsManager::OnDownloadSetSuccess().Subscribe(NewNode(), [&] { ++downloaded; });
    CheatsManager::OnDownloadSetFail().Subscribe(NewNode(), [&] { ++failed; });
    std::atomic<bool>& diskFull = platform::Get<platform::DesktopFiles>().diskFull;

    diskFull = true;
    CheatsManager::OfRoot().StartRoutine(
        CheatsManager::ReciveSnapshot(5, std::make_shared<const std::string>("[1]"),
                                      {.idServer = 5, .file = "theirs", .type = TypeSH::online, .important = true}));
    engine::worker::Post([] {}, engine::worker::Lane::Replies).Wait();
    // Cleared only after the worker's lane has been drained; any earlier and the write could still
    // succeed.
    diskFull = false;
    Step();
    Step();

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("theirs")));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(downloaded, 0);
    EXPECT_FALSE(Store().ExistServerSnapshot(5));
    EXPECT_EQ(Store().AddExternalSnapshot("[2]", {.file = "theirs"}), "theirs");
}

TEST_F(SnapshotStoreTest, PruningFreesEveryBranchOfTheVictim) {
    const std::string root = Take(), trunk = Take();
    // These two preferences make the next snapshot a branch from root, so root is followed by both
    // trunk and branch. The fourth snapshot exceeds the limit of 3 and root is pruned, which must
    // clear prevFile in both followers.
    Prefs().SetInt("currBranchId", 1);
    Prefs().SetString("SnapShotRestores", root);
    const std::string branch = Take();
    CheatsManager::SetMaxSnapShots(3);
    Step();
    Take();

    EXPECT_EQ(Store().Find(root), nullptr);
    EXPECT_EQ(Store().Find(trunk)->prevFile, "");
    EXPECT_EQ(Store().Find(branch)->prevFile, "");
}

TEST_F(SnapshotStoreTest, ADroppedFileBecomesAnImportantRecordAndPrunesNothing) {
    CheatsManager::SetMaxSnapShots(1);
    const std::string own = Take();
    // The dropped file bears the name of an existing snapshot. The space in its text tells the two
    // apart: the old record must still read [] and the new one [ ], although two records exceed
    // the limit of 1.
    Files().Write(Files().DataPath("SnapShotsToAdd/" + own + ".txt"), "[ ]");
    CheatsManager::OfRoot().AnalizePublicSnapshotsFolder();

    ASSERT_EQ(Store().snapShot.size(), 2u);
    EXPECT_EQ(Store().Find(own)->GetJSON(), "[]");
    EXPECT_EQ(Store().snapShot.back().GetJSON(), "[ ]");
    EXPECT_TRUE(Store().snapShot.back().important);
    EXPECT_TRUE(Files().ListFiles(Files().DataPath("SnapShotsToAdd")).empty());
}

TEST_F(SnapshotStoreTest, TheIndexCannotNameAFileOutsideTheFolder) {
    Files().Write(Files().DataPath("precious.txt"), "mine");
    // Seen from the SnapShots folder, this entry leads to precious.txt. Had it been accepted,
    // taking a snapshot with a limit of 1 would prune it and delete that file.
    Files().Write(Files().DataPath("SHDB.txt"), R"({"snapShot":[{"file":"../precious"}]})");
    Restart();
    CheatsManager::SetMaxSnapShots(1);
    Take();

    EXPECT_EQ(Store().snapShot.size(), 1u);
    EXPECT_TRUE(Files().Exists(Files().DataPath("precious.txt")));
}

TEST_F(SnapshotStoreTest, OnlyAReadableCounterWithoutTheUnlockCodeDeletesTheStore) {
    Take();
    // A counter that cannot be parsed proves nothing about the code, so the store is not opened
    // but its files are kept. A counter that parses and lacks the code deletes both index and
    // folder.
    Prefs().SetString("CEMS", "{broken");
    Restart();
    EXPECT_FALSE(CheatsManager::SHDB());
    EXPECT_TRUE(Files().Exists(Files().DataPath("SHDB.txt")));

    Prefs().SetString("CEMS", R"({"other":1})");
    Restart();
    EXPECT_FALSE(Files().Exists(Files().DataPath("SHDB.txt")));
    EXPECT_FALSE(Files().FolderExists(Files().DataPath("SnapShots")));
}

}  // namespace
