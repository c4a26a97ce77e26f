/*
 * Turns a language name into a pointer to the Localization member that holds its texts, so that a
 * caller can read that column from any row.
 */
#include "foundation/data/rows/languages.h"

Localization::Column Localization::ColumnOf(std::string_view language) {
    static constexpr std::pair<std::string_view, Column> kColumns[] = {
        {"English", &Localization::English},
        {"Spanish", &Localization::Spanish},
        {"French", &Localization::French},
        {"Portuguese", &Localization::Portuguese},
        {"Russian", &Localization::Russian},
        {"ChineseSimplified", &Localization::ChineseSimplified},
        {"ChineseTraditional", &Localization::ChineseTraditional},
        {"Japanese", &Localization::Japanese},
        {"German", &Localization::German},
        {"Italian", &Localization::Italian},
        {"Korean", &Localization::Korean},
        {"Thai", &Localization::Thai},
        {"Malay", &Localization::Malay},
    };
    // The comparison is exact, including case. A new language column can be found only once it has
    // an entry in the array above.
    for (const auto& [name, column] : kColumns) {
        if (name == language) return column;
    }
    return nullptr;
}
