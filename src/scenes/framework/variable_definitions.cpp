/*
 * Turns one table of variable groups into two registered resources: a save controller with
 * collections and variables, and an old-save record that finds a variable's id by group and name.
 * Both are filled in the same pass from the same id, so they cannot disagree. The table is the
 * only place to edit when a variable is added.
 */
#include "scenes/framework/variable_definitions.h"

#include <fmt/core.h>

#include "engine/scene/resources.h"
#include "framework/variables/old_save.h"
#include "framework/variables/save_controller.h"

using namespace Brasswick::OrvelFramework;
using Brasswick::VarOwner;

namespace {

struct Definition {
    int serial;  // Ends the variable's Guid, by which saves, snapshots and cheats know it: never change or reuse one.
    const char* name;
    TypeData type;
    // Written as text whatever the type, so it has to be in a form that the type can be read from,
    // such as "False", "12.5" or a full date.
    const char* defaultValue;
    const char* description;
};

struct Group {
    const char* name;
    const char* description;
    // Set once for the group and passed on with each of its variables.
    VarOwner owner;
    std::vector<Definition> variables;
};

// The earliest date stands for something that has not happened yet, as a date variable still needs
// a readable default.
constexpr const char* kNever = "0001-01-01 00:00:00.0000000";

// The game keeps its progress in the player's record. These are for trying the testers' tools on.
std::vector<Group> Groups() {
    using enum TypeData;
    // Each group numbers its variables from a thousand of its own, 1001 or 2001 onwards, which
    // leaves room to add some without a clash. The entries typed Null have a JSON object as their
    // default.
    return {
        {"User",
         "Who is playing",
         VarOwner::SaveManagerGUI,
         {{1001, "Name", String, "", "What the player is called"},
          {1002, "Date", DateTime, kNever, "When the player was last here"},
          {1003, "Days", Int, "0", "Days on which the player came"},
          {1004, "IsTester", Bool, "False", "Whether this is a tester's device"},
          {1005, "Profile", Null, R"({"nickname":"Tumblett","favouriteWorld":1})", "The player's card"}}},
        {"Progress",
         "How far the player has come",
         VarOwner::SaveManagerCode,
         {{2001, "Level", Int, "1", "The level reached"},
          {2002, "Experience", Double, "0", "Points towards the next level"},
          {2003, "BestStreak", Int, "0", "Most grabs in a row without a miss"},
          {2004, "Completion", Float, "0", "The share of everything that is found, from 0 to 1"},
          {2005, "TutorialSeen", Bool, "False", "Whether the introduction was shown"},
          {2006, "LastLevelUp", DateTime, kNever, "When the level last rose"}}},
        {"Inventory",
         "What the player holds",
         VarOwner::InventoryManager,
         {{3001, "Tokens", Int, "25", "Arcade tokens"},
          {3002, "Stickers", Int, "0", "Stickers in the album"},
          {3003, "Savings", Double, "12.5", "What is in the piggy bank"},
          {3004, "Backpack", Null, R"({"slots":4,"items":[]})", "The backpack and what is in it"}}},
        {"Tuning",
         "Values to experiment with",
         VarOwner::SaveManagerGUI,
         {{4001, "SpeedFactor", Float, "1", "Scales how fast things move"},
          {4002, "LuckFactor", Float, "0.5", "From 0 for none to 1 for always"},
          {4003, "Variant", String, "A", "The experiment's group"},
          {4004, "VerboseLog", Bool, "False", "Whether to log in detail"},
          {4005, "EventStart", DateTime, "2027-01-01 00:00:00.0000000", "When the next event begins"}}},
    };
}

}  // namespace

void RegisterVariableDefinitions() {
    SaveController definitions;
    OldSave legacyNames;
    for (const Group& group : Groups()) {
        // The collection is made before its variables, and they refer to it by the group's name,
        // so that name has to be unique.
        definitions.Collections.Collections.emplace_back(group.name, group.description);
        for (const Definition& variable : group.variables) {
            // The last part of a Guid has twelve hex digits, eight of which are fixed here, so a
            // serial must have exactly four: 1001 ends the id in 5e4d8a7b1001. A shorter or longer
            // one would not form a valid Guid.
            const Guid id = Guid::Parse(fmt::format("3f6c1a52-7d0e-4b8a-9c21-5e4d8a7b{}", variable.serial)).value();
            definitions.Variables.emplace_back(
                VariableDisk(variable.name, variable.defaultValue, variable.type, group.name, variable.description, id),
                group.owner);
            // Keyed by names and not by serial. Renaming a group or variable changes the key here
            // while the id stays the same, and two variables of one name in a group would leave
            // only the later id.
            legacyNames.DataBase[group.name][variable.name].idData = id.ToString();
        }
    }
    // Both records are moved away here, so this has to come after the loop has filled them.
    engine::resources::Register(SaveController::kResourcePath, std::move(definitions));
    engine::resources::Register(OldSave::kResourcePath, std::move(legacyNames));
}
