#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "framework/variables/guid.h"

namespace Brasswick::OrvelFramework {

// The variables that a tester has edited and not yet saved, in the order of their first edit. They last for the run.
// Where a collection is optional, none stands for all of them.
class PendingEdits {
public:
    using Scope = std::optional<std::string>;

    static PendingEdits& OfThisRun();

    void Set(Guid id, std::string text);
    void Remove(Guid id);
    std::optional<std::string> Find(Guid id) const;
    bool Any(const Scope& collection = {}) const { return !In(collection).empty(); }

    // Writes the edits to the store. Those that are not of their variable's type stay; it answers their names.
    std::vector<std::string> Save(const Scope& collection);
    void Discard(const Scope& collection);

    engine::Event<> onChanged;

private:
    std::vector<Guid> In(const Scope& collection) const;

    engine::OrderedMap<Guid, std::string> texts_;
};

}  // namespace Brasswick::OrvelFramework
