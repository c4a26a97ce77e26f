#include "framework/framework_test.h"
#include "framework/samples/test_save_manager.h"

namespace {

using namespace Brasswick::OrvelFramework;
using engine::DateTime;
using platform::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct Backpack {
    int slots = 0;
    std::vector<std::string> items;
    ENGINE_FIELDS(slots, items)
};

class VariableStoreTest : public FrameworkTest {
protected:
    static VariableBase& Var(const std::string& path) { return *SaveManager::GetPersistentVariableBase(path); }
    static std::string Saved() { return Prefs().GetString("CollectionN"); }
    static std::string Entry(const std::string& path, const std::string& value) {
        return R"({"value":")" + value + R"(","IdVariable":")" + Var(path).StringIdVariable() + R"("})";
    }
    static OperationOnVariable On(const std::string& path, VarOperations operation, std::string operand = "") {
        return {Var(path).StringIdVariable(), std::move(operand), operation};
    }
};

TEST_F(VariableStoreTest, ABurstOfChangesIsWrittenOnceThreeSecondsAfterTheLast) {
    for (int days = 1; days <= 10; ++days) {
        Step(0.5);
        Var("User:Days").SetValue(days);
    }
    Step(2.9);
    EXPECT_EQ(Saved(), "[]");
    Step(0.2);
    EXPECT_EQ(Saved(), "[" + Entry("User:Days", "10") + "]");

    Prefs().DeleteKey("CollectionN");
    Step(5);
    EXPECT_EQ(Saved(), "");
}

TEST_F(VariableStoreTest, PauseFocusLossAndQuitWriteAtOnce) {
    const std::function<void()> endings[]{[&] { runtime->SetFocused(false); }, [&] { runtime->SetPaused(true); },
                                          [&] { runtime->Quit(); }};
    for (int days = 1; const auto& ending : endings) {
        Var("User:Days").SetValue(days);
        ending();
        EXPECT_EQ(Saved(), "[" + Entry("User:Days", std::to_string(days++)) + "]");
        EXPECT_FALSE(SaveController::dirty());
    }
}

TEST_F(VariableStoreTest, ValuesOfEveryTypeSurviveARestart) {
    const DateTime date = DateTime(2024, 3, 5, 7, 8, 9) + engine::TimeSpan::FromTicks(1);
    Var("User:Days").SetValue(-7);
    Var("User:Name").SetValue("Zoë \"Z\"\n");
    Var("User:IsTester").SetValue(true);
    Var("User:Date").SetValue(date);
    Var("Tuning:SpeedFactor").SetValue(1.0f / 3);
    Var("Inventory:Savings").SetValue(1e-20 / 3);
    SaveManager::SetPersistentVariable("Inventory", "Backpack", Backpack{2, {"map"}});

    Restart();

    EXPECT_EQ(TestSaveManager::Days.Value(), -7);
    EXPECT_EQ(TestSaveManager::Name.Value(), "Zoë \"Z\"\n");
    EXPECT_EQ(Var("User:IsTester").Value(), "True");
    EXPECT_EQ(Var("User:Date").Value(), "2024-03-05 07:08:09.0000001");
    EXPECT_EQ(TestSaveManager::Date.Value(), date);
    EXPECT_EQ(Var("Tuning:SpeedFactor").GetValue<float>(), 1.0f / 3);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Inventory", "Savings", 0.0), 1e-20 / 3);
    EXPECT_THAT(SaveManager::GetPersistentVariable("Inventory:Backpack", Backpack()).items, ElementsAre("map"));

    bool isDefault = false;
    EXPECT_EQ(SaveManager::GetPersistentVariable("Inventory:Tokens", isDefault, 0), 25);
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Inventory:Nothing", 3), 3);
}

TEST_F(VariableStoreTest, EveryShippedDefaultIsOfItsType) {
    const auto& variables = SaveManager::SaveScritableFile().Variables;
    for (const VariableBase& variable : variables) {
        EXPECT_TRUE(ParseAs(variable.IdType(), variable.DefaultValue())) << variable.FullPath();
        EXPECT_EQ(SaveManager::GetPersistentVariableBase(variable.FullPath()), &variable);
    }
}

TEST_F(VariableStoreTest, BadEntriesAreSkippedAndADamagedSaveIsKeptAside) {
    const std::string partlyBad = R"([7,{"value":"1"},{"value":"2","IdVariable":"nope"},)" + Entry("User:Days", "3") +
                                  "," + Entry("User:Days", "4") + R"(,{"VALUE":"Bo","idvariable":")" +
                                  Var("User:Name").StringIdVariable() + R"("}])";
    Prefs().SetString("CollectionN", partlyBad);
    Restart();
    EXPECT_EQ(Var("User:Days").Value(), "3");
    EXPECT_EQ(Var("User:Name").Value(), "Bo");

    Prefs().SetString("CollectionN", "[{\"value\":");
    Restart();
    Var("User:Name").SetValue("Al");
    Step(4);
    EXPECT_EQ(Saved(), "[" + Entry("User:Name", "Al") + "]");
    EXPECT_EQ(Prefs().GetString(SaveManager::kDamagedSaveKey), "[{\"value\":");
    EXPECT_THAT(errors.Take(), SizeIs(2));
}

TEST_F(VariableStoreTest, AWriteOfAnotherTypeStoresTheConvertedValueOrNothing) {
    Var("User:Days").SetValue(2.6f);
    EXPECT_EQ(Var("User:Days").GetValue<int>(), 3);
    Var("User:IsTester").SetValue(1);
    EXPECT_EQ(Var("User:IsTester").Value(), "True");

    EXPECT_THROW(Var("User:Days").SetValue(1e10), ConversionError);
    EXPECT_THROW(Var("User:Days").SetValue("many"), ConversionError);
    SaveManager::SetPersistentVariable("User:Days", Backpack());
    EXPECT_EQ(Var("User:Days").Value(), "3");

    Var("User:Date").SetValue(5);
    EXPECT_FALSE(Var("User:Date").saved());
    EXPECT_THAT(errors.Take(), ElementsAre("Invalid Cast in Date!!!"));
}

TEST_F(VariableStoreTest, Operations) {
    using enum VarOperations;
    const struct {
        const char *path, *before;
        VarOperations operation;
        const char *operand, *after;  // No `after`: refused.
    } cases[]{
        {"User:Days", "3", Addition, "2.5", "5"},
        {"User:Days", "-7", Modulus, "3", "-1"},
        {"User:Days", "-7", Division, "2", "-3"},
        {"User:Days", "2", Exponentiation, "10", "1024"},
        {"User:Days", "4", Negation, "", "-4"},
        {"User:Days", "4", Assign, "anything", "anything"},
        {"Tuning:SpeedFactor", "3", Subtraction, "2.9", "0.1"},
        {"Inventory:Savings", "16", Floor, "2", "4"},
        {"Inventory:Savings", "1", Reset, "", "12.5"},
        {"User:IsTester", "false", Negation, "", "True"},
        {"User:Name", "Bo", Negation, "", nullptr},
        {"User:IsTester", "True", Addition, "1", nullptr},
        {"Inventory:Savings", "1", Division, "0", nullptr},
        {"User:Days", "1", Modulus, "0", nullptr},
        {"Inventory:Savings", "-4", Floor, "2", nullptr},
        {"User:Days", "2000000000", Multiplication, "2", nullptr},
        {"User:Days", "-2147483648", Negation, "", nullptr},
    };
    for (const auto& [path, before, operation, operand, after] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", before, static_cast<int>(operation), operand));
        Var(path).SetValueText(before);
        EXPECT_EQ(SaveManager::ApplyOperation(Var(path), On(path, operation, operand)), after != nullptr);
        EXPECT_EQ(Var(path).Value(), after ? after : before);
    }
}

TEST_F(VariableStoreTest, AListOfOperationsPassesUnknownVariablesAndEndsAtAMalformedStep) {
    const OperationOnVariable addOne = On("User:Days", VarOperations::Addition, "1");
    EXPECT_TRUE(SaveManager::JSONAssimilation(engine::ToJsonText(OperationsOnVariables{{addOne, addOne}})));
    EXPECT_FALSE(SaveManager::VariablesAssimilation({{IdGenerator::Generate().ToString(), "1"}, addOne}));
    EXPECT_EQ(Var("User:Days").Value(), "3");

    EXPECT_FALSE(SaveManager::VariablesAssimilation({addOne, On("User:Days", VarOperations::Addition, "x"), addOne}));
    EXPECT_EQ(Var("User:Days").Value(), "4");
    EXPECT_THAT(errors.Take(), SizeIs(1));
}

TEST_F(VariableStoreTest, SearchesByCollectionNameAndType) {
    const auto search = SaveManager::GetPersistentVariableMatchWith;
    EXPECT_THAT(search("uSER:", true, nullptr), SizeIs(5));
    EXPECT_THAT(search("user:da", true, nullptr), ElementsAre("User:Date", "User:Days"));
    EXPECT_THAT(search("use:", false, nullptr), SizeIs(0));
    EXPECT_THAT(search("level", true, nullptr), ElementsAre("Progress:Level"));
    EXPECT_THAT(search("level", false, nullptr), ElementsAre("Progress:Level", "Progress:LastLevelUp"));
    EXPECT_THAT(search("tu", true, &typeid(bool)), ElementsAre("Progress:TutorialSeen", "Tuning:VerboseLog"));
}

TEST_F(VariableStoreTest, ABackupBringsEveryValueBackAndGarbageChangesNothing) {
    Var("User:Days").SetValue(1);
    SaveManager::Serialize();
    const std::string backup = SaveManager::MakeBackup();
    Var("User:Days").SetValue(2);
    Var("User:Name").SetValue("Bo");
    std::vector<std::string> events;
    SaveManager::OnDeserializeSave().Subscribe(Root(), [&] { events.push_back("loaded"); });
    SaveManager::OnSaveRestoreBackUp().Subscribe(Root(), [&] { events.push_back("restored"); });

    for (const char* garbage : {"", "null", "<html>", "{}", "[1,2]"}) EXPECT_FALSE(SaveManager::RestoreBackup(garbage));
    EXPECT_EQ(Saved(), backup);
    EXPECT_EQ(Var("User:Days").Value(), "2");

    EXPECT_TRUE(SaveManager::RestoreBackup(backup));
    EXPECT_EQ(Var("User:Days").Value(), "1");
    EXPECT_FALSE(Var("User:Name").saved());
    EXPECT_THAT(events, ElementsAre("loaded", "restored"));
    errors.Take();
}

TEST_F(VariableStoreTest, ALegacySaveIsWrittenToTheStoreBeforeItIsMovedAside) {
    const std::string legacy = R"({"database":{"m_keys":["Gone","User"],"m_values":[
        {"Collection":{"m_keys":["Days"],"m_values":[{"defaultData":"1"}]}},
        {"Collection":{"m_keys":["Lost","Days"],"m_values":[{"defaultData":"2"},{"Type":0,"defaultData":"42"}]}}]}})";
    SaveManager::RestoreOldSave();
    EXPECT_FALSE(SaveManager::CheckCollection());

    Prefs().SetString("Collection", legacy);
    Restart();
    EXPECT_EQ(Saved(), "[" + Entry("User:Days", "42") + "]");
    EXPECT_FALSE(SaveManager::CheckCollection());

    SaveManager::RestoreOldSave();
    EXPECT_EQ(Prefs().GetString("Collection"), legacy);
}

TEST_F(VariableStoreTest, AnUnreadableLegacySaveIsPassedOver) {
    Var("User:Days").SetValue(5);
    Prefs().SetString("Collection", R"({"DataBase":{"m_keys":["User"],"m_values":[]}})");
    Restart();
    EXPECT_EQ(Var("User:Days").Value(), "5");
    EXPECT_TRUE(SaveManager::CheckCollection());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("unreadable")));
}

}  // namespace
