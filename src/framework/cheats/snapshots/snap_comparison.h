#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/variables/user_variable_base.h"

namespace OrvelFramework::Cheats {

// A variable that differs between two states.
struct varList {
    std::string idVar;
    std::string name;
    std::string val1;
    std::string val2;
    std::optional<std::string> overValue = {};
    bool included = true;
    ENGINE_FIELDS(idVar, name, val1, val2, overValue, included)
};

// The differing variables of one collection.
struct snapComparison {
    std::string collection;
    std::vector<varList> variables;
    bool GroupIncluded = true;
    ENGINE_FIELDS(collection, variables, GroupIncluded)
};

// A part of a snapshot, as the cheats server would name it. The game makes none.
struct PartialSnapshot {
    bool selection = false;
    std::string key;
    std::string snapName;
    std::string description;
    int idServer = 0;
};

using State = std::vector<Brasswick::OrvelFramework::UserVariableBase>;

// What the second state holds that the first does not. A variable that the first lacks counts as its default there, and
// one that the store does not define is left out.
std::vector<snapComparison> CompareStates(const State& first, const State& second);

}  // namespace OrvelFramework::Cheats
