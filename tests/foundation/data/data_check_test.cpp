/*
 * Checks the game data the way a build would want it checked: the shipped tables must pass, and a
 * table spoiled in one place must yield a fault that names the place. The fixture parses the
 * shipped data for each test, and the cases spoil copies of it. The last test drives the
 * comparison component, which reports through the log.
 */
#include "foundation/data/data_check.h"

#include "engine/scene/resources.h"
#include "foundation/data/dao.h"
#include "foundation/data/tools/compare_datamodel.h"
#include "support/engine_test.h"

using namespace testing;

namespace {

class DataCheckTest : public EngineTest {
protected:
    const Datamodel shipped = Datamodel::FromJson(engine::resources::Text(DAO::AssetPath()).value());
};

TEST_F(DataCheckTest, TheShippedDataIsSound) {
    // The two checks answer differently: RequireEssentials throws, while FindDataFaults returns a
    // list that is empty for sound data.
    EXPECT_NO_THROW(RequireEssentials(shipped));
    EXPECT_THAT(FindDataFaults(shipped), IsEmpty());
}

TEST_F(DataCheckTest, AFaultNamesItsRow) {
    // Each case pairs a function that spoils one thing with a piece of the fault it must cause.
    // The lambdas capture nothing, which is what lets them be plain function pointers.
    const std::pair<void (*)(Datamodel&), const char*> cases[] = {
        {[](Datamodel& data) { data.Areas.Machine[0].resetCurrency = "coin"; }, "Machine MACHINE_0001: the currency"},
        {[](Datamodel& data) { data.Areas.Machine[0].timeLimitedStart = "1/2/2027"; },
         "Machine MACHINE_0001: its time window"},
        {[](Datamodel& data) { data.Items.EggTime.erase(data.Items.EggTime.begin()); },
         "it needs one EggTime for tier 0"},
        {[](Datamodel& data) { std::erase_if(data.Items.EggContent, [](auto& row) { return row.amountOfToys == 7; }); },
         "no EggContent for 7"},
        {[](Datamodel& data) { std::erase_if(data.Rewards.Reward, [](auto& row) { return row.type == "PUZZLE"; }); },
         "yields puzzle pieces"},
        {[](Datamodel& data) { std::erase_if(data.Areas.ContentData, [](auto& row) { return row.amountOfToys > 0; }); },
         "fewer than two tiers"},
        {[](Datamodel& data) { data.Items.Egg[0].assetPath = "eggs/first"; }, "its assetPath"},
        {[](Datamodel& data) { data.Items.Hat[1].minigameAsset = data.Items.Hat[0].minigameAsset; },
         "an earlier row has"},
        {[](Datamodel& data) { data.Tasks.Task[0].rewardId = "GONE"; }, "there is no reward pool \"GONE\""},
    };
    for (const auto& [spoil, fault] : cases) {
        // A fresh copy each time keeps one case's damage out of the next. Contains allows for
        // further faults, as one spoiled row may upset others.
        Datamodel data = shipped;
        spoil(data);
        EXPECT_THAT(FindDataFaults(data), Contains(HasSubstr(fault)));
    }
}

TEST_F(DataCheckTest, TheComparisonToolLogsRowsThatDifferOrHaveNoPartner) {
    std::vector<std::string> lines;
    const engine::log::Listener listener([&](auto, std::string_view line) {
        if (!line.starts_with("***")) lines.emplace_back(line);
    });
    auto& compare = NewNode().Add<CompareDatamodel>();
    // A row finds a partner once. The first A meets the other A, whose timer differs, hence "not
    // the same"; the last A and B are left without one, and so is C from the second table.
    compare.first.Items.Egg = {{.id = "A"}, {.id = "B"}, {.id = "A"}};
    compare.second.Items.Egg = {{.id = "A", .timer = 1}, {.id = "C"}};
    // Hats that differ in urlDownload alone bring no line in the expected log.
    compare.first.Items.Hat = {{.id = "H", .urlDownload = "here"}};
    compare.second.Items.Hat = {{.id = "H", .urlDownload = "there"}};
    // The comparison runs in this step, so both models must be filled before it.
    Step();

    EXPECT_THAT(lines, ElementsAre("ComparingDataModels", "Different amount of Items: 3 != 2", "0.-A not the same",
                                   "1.- Second: C not found", "First: B not repeated...", "First: A not repeated...",
                                   "Finished comparing dataModels"));
    EXPECT_THAT(compare.missingInFirst.Items.Egg, SizeIs(2));
}

}  // namespace
