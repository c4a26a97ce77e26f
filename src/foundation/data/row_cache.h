#pragma once

#include <optional>

#include "engine/core/run_local.h"
#include "foundation/data/dao.h"

// The run's index of one of the data's lists by one field, built on first use: IndexBy<&Egg::id>(data.Items.Egg).
template <auto kField, class Row>
const auto& IndexBy(const std::vector<Row>& list) {
    using Index = decltype(RowIndex(list, kField));
    struct Slot : std::optional<Index> {};
    Slot& slot = engine::RunLocal<Slot>();
    if (!slot) slot.emplace(list, kField);
    return *slot;
}
