#pragma once

#include <array>
#include <string>
#include <string_view>

namespace SheetTables {

inline constexpr int kColumnCount = 14;

// A row as it stands in its sheet, untrimmed.
struct SourceRow {
    const char* id;
    std::array<const char*, kColumnCount> cells;
};

// Removes every kind of Unicode white space from both ends.
std::string_view TrimWhiteSpace(std::string_view text);

class ISheetRow {
public:
    virtual ~ISheetRow() = default;
    virtual std::string_view GetStringData(std::string_view colID) const = 0;
};

// One text: the writers' note and its thirteen translations. A column that does not exist reads as empty.
class SheetRow : public ISheetRow {
public:
    // Keeps the cells, trimmed, and not the id.
    explicit SheetRow(const SourceRow& source);

    int Length() const { return kColumnCount; }
    std::string_view operator[](int i) const { return GetStringDataByIndex(i); }
    std::string_view GetStringDataByIndex(int index) const;
    std::string_view GetStringData(std::string_view colID) const override;
    std::string ToString() const;

    std::string _text;
    std::string _English;
    std::string _Spanish;
    std::string _French;
    std::string _Portuguese;
    std::string _Russian;
    std::string _ChineseSimplified;
    std::string _ChineseTraditional;
    std::string _Japanese;
    std::string _German;
    std::string _Italian;
    std::string _Korean;
    std::string _Thai;
    std::string _Malay;
};

}  // namespace SheetTables
