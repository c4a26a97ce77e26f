/*
 * Damages the index of the stored snapshots and checks that the game either works with what is
 * left or does not touch the store. SetUp takes a few snapshots, ends the game and holds all files
 * in memory. Each round writes them back with a newly damaged index and launches. If the index
 * opens, snapshots are taken, restored and removed through the menu and the manager; if not, even
 * a request for a new one must leave the files as they were.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/cheats/cheats_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "play/shaken/damage.h"
#include "play/shaken/shaken_test.h"

namespace {

using namespace OrvelFramework::Cheats;

class DamagedSnapshotsTest : public ShakenTest {
protected:
    static constexpr int kIndexes = 3000;
    static constexpr int kSnapshots = 4;
    static constexpr const char* kBystander = "outside.txt";  // Where a damaged name could lead.

    // A tester's device with a short chain of snapshots, and room for just one more.
    void SetUp() override {
        StartWith(Profile().TutorialDone());
        CheatsManager::OfRoot().AddCheatUses(platform::Settings().Get("cheats.snapshotUnlockKey"));
        CheatsManager::SetMaxSnapShots(kSnapshots + 1);
        // One second passes between snapshots, so they are not all taken at the same moment.
        for (int taken = 0; taken < kSnapshots; ++taken, Step(1)) CheatsManager::MakeSnapshot(TypeSH::demand);
        game->Quit();
        // Read only after the game has ended, with names relative to the data folder, as WriteFile
        // needs them again later.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().lexically_relative(dataFolder.Path());
            if (entry.is_regular_file()) goodFiles[name] = ReadFile(name);
        }
        // Exists only in this map until a round writes it to disk along with the others.
        goodFiles[kBystander] = "[]";
        errorsAreExpected = true;
    }

    void UseTheSnapshots(Dice& dice) {
        constexpr int kActionsInThePopup = 10;
        CheatsManager::OfRoot().OpenCheatsMenu();
        Tap("CheatsPopup/Tools");
        Tap("Tools/Choice3");
        // Four are stored and five allowed, so with an intact index the first fits and the second
        // goes over the limit.
        for (int taken = 0; taken < 2; ++taken) Tap("Take");
        Shake(kActionsInThePopup);
        // A damaged index may list nothing, and then there is none to choose. Otherwise the
        // restored and the removed snapshot may be the same one.
        if (const auto listed = CheatsManager::GetAllSnapShots(); !listed.empty()) {
            CheatsManager::OfRoot().RestoreSnapshot(dice.Any(listed));
            CheatsManager::RemoveSnapshot(dice.Any(listed));
        }
        RequirePlayable();
    }

    std::map<std::string, std::string> goodFiles;
};

TEST_F(DamagedSnapshotsTest, AnIndexIsUsedAsFarAsItGoesOrLeftUntouched) {
    const std::string goodIndex = goodFiles.at(SnapShotDB::kIndexFile);
    ForEachRound(kIndexes, [&](Dice& dice) {
        auto files = goodFiles;
        const std::string index = files[SnapShotDB::kIndexFile] = DamageJson(goodIndex, dice);
        Describe(Difference(goodIndex, index));
        // Writes all the files and not just the index, because the round before may have changed
        // or removed some.
        for (const auto& [name, bytes] : files) WriteFile(name, bytes);

        Launch();
        if (CheatsManager::SHDB()) {
            EnterMachine();
            UseTheSnapshots(dice);
            // A damaged name may point out of the store, so restoring or removing by it must not
            // have changed this file.
            return Require(ReadFile(kBystander) == files[kBystander], "A file outside the store was touched");
        }
        Require(TakeComplaint("snapshots"), "The log does not mention the damage");
        // An attempt to write is needed here, since files that nobody tries to change would prove
        // nothing.
        CheatsManager::MakeSnapshot(TypeSH::demand);
        for (const auto& [name, bytes] : files) Require(ReadFile(name) == bytes, name + " was overwritten");
    });
}

// The restore is asked for while the swap to the other world is still running. It must be
// accepted, and five seconds later the game must be playable without errors.
TEST_F(DamagedSnapshotsTest, ARestoreWaitsForTheCurtain) {
    // SetUp has ended the game, so it is started again here on undamaged files.
    Restart();
    Tap("WorldsButton");
    ASSERT_TRUE(CheatsManager::OfRoot().RestoreSnapshot(CheatsManager::GetAllSnapShots().front()));
    Step(5);
    RequirePlayable();
    RequireNoErrors();
}

}  // namespace
