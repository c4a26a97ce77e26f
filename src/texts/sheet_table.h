#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "texts/sheet_row.h"

// The compiled-in copy of the texts. The build makes "texts/sheet_tables.h" from assets/texts; it declares the tables
// Game, Hats and World001 to World005. What the game shows comes from the data's Localization rows, not from here.
namespace SheetTables {

class ISheetTable {
public:
    virtual ~ISheetTable() = default;
    virtual const ISheetRow* GetGenRow(std::string_view rowString) const = 0;
};

// Both log an error when there is no such row. A name may be a row index in decimal digits.
std::optional<std::size_t> FindRow(std::span<const std::string_view> rowNames, std::string_view name);
std::optional<std::size_t> FindRow(std::span<const std::string_view> rowNames, int index);

// `Sheet` supplies the enumeration `rowIds` and the rows, `Source()`, in the same order.
template <class Sheet>
class SheetTable final : public ISheetTable {
public:
    using rowIds = typename Sheet::rowIds;

    struct Row final : SheetRow {
        using SheetRow::SheetRow;
    };

    // Built at the first call, from any thread. It never changes, so every run in a process may share it.
    static const SheetTable& Instance() {
        static const SheetTable instance;
        return instance;
    }

    SheetTable(const SheetTable&) = delete;
    SheetTable& operator=(const SheetTable&) = delete;

    // Null, with a logged error, when there is no such row.
    const Row* GetRow(rowIds rowID) const { return At(FindRow(rowNames, static_cast<int>(rowID))); }
    const Row* GetRow(std::string_view rowString) const { return At(FindRow(rowNames, rowString)); }
    const ISheetRow* GetGenRow(rowIds rowID) const { return GetRow(rowID); }
    const ISheetRow* GetGenRow(std::string_view rowString) const override { return GetRow(rowString); }

    std::vector<std::string_view> rowNames;
    std::vector<Row> Rows;

private:
    SheetTable() {
        for (const SourceRow& source : Sheet::Source()) {
            rowNames.emplace_back(source.id);
            Rows.emplace_back(source);
        }
    }

    const Row* At(std::optional<std::size_t> index) const { return index ? &Rows[*index] : nullptr; }
};

}  // namespace SheetTables
