#pragma once

#include <string>
#include <vector>

// Tell an editing tool how to present a field. They do nothing in the running game.
namespace Brasswick::OrvelFramework {

struct DateTimeProperty {};
struct JSONProperty {};
struct ReadOnlyAttribute {};

// The field names a variable; this says which ones to offer, and how.
struct VariableBaseProperty {
    VariableBaseProperty(bool completes, bool asDropdown, bool several) {
        VariableBasePropertyInitialice(completes, asDropdown, several);
    }
    VariableBaseProperty(std::string property, bool byCollection, bool byType, bool completes, bool asDropdown,
                         bool several)
        : variableProperty(std::move(property)), filterCollection(byCollection), filterType(byType) {
        VariableBasePropertyInitialice(completes, asDropdown, several);
    }
    VariableBaseProperty(std::vector<std::string> offeredCollections, std::vector<int> offeredTypes, bool completes,
                         bool asDropdown, bool several)
        : collections(std::move(offeredCollections)), types(std::move(offeredTypes)) {
        VariableBasePropertyInitialice(completes, asDropdown, several);
    }

    void VariableBasePropertyInitialice(bool completes, bool asDropdown, bool several) {
        autoacomplete = completes;
        dropdown = asDropdown;
        multiple = several;
    }

    std::string variableProperty;
    bool filterCollection = false;
    bool filterType = false;
    std::vector<std::string> collections;
    std::vector<int> types;
    bool autoacomplete = false;
    bool dropdown = false;
    bool multiple = false;
};

}  // namespace Brasswick::OrvelFramework
