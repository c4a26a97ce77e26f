#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OrvelFramework {

struct CsvReader {
    using Row = std::vector<std::string>;

    // A quote may open anywhere in a field, and a doubled one inside quotes stands for itself. White space after a line
    // break is dropped, blank lines with it; fields are never trimmed.
    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace OrvelFramework
