#include "engine/render/line_pieces.h"

#include <glib.h>

#include <algorithm>
#include <string_view>

#include "engine/core/run_local.h"

namespace engine {
namespace {

struct Names {
    std::vector<std::string> names;
};

gunichar At(const std::string& text, std::size_t offset) {
    return g_utf8_get_char(text.c_str() + offset);
}

std::size_t Previous(const std::string& text, std::size_t offset) {
    return g_utf8_prev_char(text.c_str() + offset) - text.c_str();
}

// With the signs that go before what they belong to, as in "#tag" and "$5".
bool IsOpening(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_OPEN_PUNCTUATION || type == G_UNICODE_INITIAL_PUNCTUATION ||
           std::u32string_view(U"#$£¥＄￥￦").find(character) != std::u32string_view::npos;
}

// Thai, Chinese or Japanese.
bool IsDense(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_THAI || script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA ||
           script == G_UNICODE_SCRIPT_KATAKANA;
}

// Of a script written with spaces, such as "MB" or "100".
bool IsSpacedWord(gunichar character) {
    return g_unichar_isalnum(character) && !IsDense(character);
}

// After a space or a mark that closes something, or before one that opens: where the text itself pauses. A space
// between two words of a script written with spaces, as in "100 MB", is no pause of the text around it.
bool IsPause(const std::string& text, std::size_t offset) {
    const std::size_t previous = Previous(text, offset);
    const gunichar before = At(text, previous), after = At(text, offset);
    if (g_unichar_isspace(before)) {
        return previous == 0 || !IsSpacedWord(At(text, Previous(text, previous))) || !IsSpacedWord(after);
    }
    return (g_unichar_ispunct(before) && !IsOpening(before)) || IsOpening(after);
}

bool HasDenseLetters(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        if (IsDense(g_utf8_get_char(at))) return true;
    }
    return false;
}

void Add(std::vector<Keep>& keeps, const std::string& text, std::size_t begin, std::size_t end) {
    while (end > begin && g_unichar_isspace(At(text, Previous(text, end)))) end = Previous(text, end);
    if (HasDenseLetters(std::string_view(text).substr(begin, end - begin))) keeps.push_back({begin, end});
}

// Each split where it pauses, as it would be on its own.
std::vector<Keep> NamesIn(const std::string& text, const std::vector<std::size_t>& pauses) {
    std::vector<Keep> names;
    for (const std::string& name : RunLocal<Names>().names) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
            std::size_t from = at;
            for (const std::size_t pause : pauses) {
                if (pause <= at || pause >= at + name.size()) continue;
                Add(names, text, from, pause);
                from = pause;
            }
            Add(names, text, from, at + name.size());
        }
    }
    return names;
}

}  // namespace

void SetNames(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) {
        return g_utf8_strlen(name.c_str(), std::ssize(name)) < 2 || !HasDenseLetters(name);
    });
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    RunLocal<Names>().names = std::move(names);
}

std::vector<Keep> KeepsOf(const std::string& text, const std::vector<std::size_t>& breaks) {
    std::vector<std::size_t> pauses{0};
    for (const std::size_t at : breaks) {
        if (at > 0 && at < text.size() && IsPause(text, at)) pauses.push_back(at);
    }
    pauses.push_back(text.size());
    std::vector<Keep> keeps = NamesIn(text, pauses);
    for (std::size_t i = 0; i + 1 < pauses.size(); ++i) Add(keeps, text, pauses[i], pauses[i + 1]);
    return keeps;
}

}  // namespace engine
