#pragma once

#include <string_view>

#include "foundation/data/base_dao.h"

// A language that the player may choose.
struct Languages : BaseDAO {
    std::string localization;  // The name of its column in Localization.
    std::string localization_key;
    std::string flagPath;
    std::string available;
    ENGINE_FIELDS(localization, localization_key, flagPath, available)
};

// One text in every language.
struct Localization : BaseDAO {
    std::string key;
    std::string text;
    std::string English;
    std::string Spanish;
    std::string French;
    std::string Portuguese;
    std::string Russian;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string Japanese;
    std::string German;
    std::string Italian;
    std::string Korean;
    std::string Thai;
    std::string Malay;
    ENGINE_FIELDS(key, text, English, Spanish, French, Portuguese, Russian, ChineseSimplified, ChineseTraditional,
                  Japanese, German, Italian, Korean, Thai, Malay)

    using Column = std::string Localization::*;
    // Null when the name is not that of a language.
    static Column ColumnOf(std::string_view language);
};

// A word of the game's that a line must not break inside while it fits on one, where the dictionary of its language
// would part it, such as a Thai loanword.
struct WholeWord : BaseDAO {
    std::string language;  // The name of its column in Localization.
    std::string word;
    ENGINE_FIELDS(language, word)
};
