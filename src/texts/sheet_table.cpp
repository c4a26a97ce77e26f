/*
 * Turns a row's name or number into a checked position, which SheetTable uses to index its rows.
 * Both lookups share one range check, and a miss is logged and comes back as nullopt.
 */
#include "texts/sheet_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace SheetTables {
namespace {

bool HasRow(std::span<const std::string_view> rowNames, int index) {
    return index >= 0 && std::cmp_less(index, rowNames.size());
}

}  // namespace

std::optional<std::size_t> FindRow(std::span<const std::string_view> rowNames, std::string_view name) {
    const std::string_view trimmed = TrimWhiteSpace(name);
    const auto position = std::ranges::find(rowNames, trimmed) - rowNames.begin();
    // A number wins over a name. In a table of three rows, "2" gives row 2, while an unknown name
    // takes find's end position, 3, which HasRow rejects.
    const int index = engine::ParseInt(trimmed).value_or(static_cast<int>(position));
    if (!HasRow(rowNames, index)) {
        engine::log::Error("{} is not a member of the rowIds enumeration.", name);
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

std::optional<std::size_t> FindRow(std::span<const std::string_view> rowNames, int index) {
    if (!HasRow(rowNames, index)) {
        engine::log::Error("{} not found: the table has {} rows", index, rowNames.size());
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

}  // namespace SheetTables
