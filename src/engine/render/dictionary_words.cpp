#include "engine/render/dictionary_words.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Making an iterator loads its rules and dictionaries, so each thread keeps one of each kind.
icu::BreakIterator& Iterator(bool phrases) {
    const auto make = [](bool japanese) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            japanese ? icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status)
                     : icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw std::runtime_error(std::string("No break iterator: ") + u_errorName(status));
        return made;
    };
    thread_local const std::unique_ptr<icu::BreakIterator> words = make(false), japanese = make(true);
    return phrases ? *japanese : *words;
}

// Calls `each` with every stretch between two boundaries, in bytes, which the iterator reads straight from UTF-8.
template <class Each>
void Walk(icu::BreakIterator& iterator, const std::string& text, Each each) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> source(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
    iterator.setText(source.get(), status);
    if (U_FAILURE(status)) return;
    for (int32_t begin = iterator.first(), end = iterator.next(); end != icu::BreakIterator::DONE;
         begin = end, end = iterator.next()) {
        each(Stretch{static_cast<std::size_t>(begin), static_cast<std::size_t>(end)}, iterator.getRuleStatus());
    }
    static const icu::UnicodeString nothing;
    iterator.setText(nothing);  // So that it keeps no pointer into `text`.
}

}  // namespace

std::vector<Stretch> DictionaryWords(const std::string& text) {
    std::vector<Stretch> words;
    Walk(Iterator(false), text, [&](Stretch word, int32_t kind) {
        if (kind >= UBRK_WORD_LETTER) words.push_back(word);
    });
    return words;
}

std::vector<Stretch> JapanesePhrases(const std::string& text) {
    std::vector<Stretch> phrases;
    Walk(Iterator(true), text, [&](Stretch phrase, int32_t) {
        while (phrase.end > phrase.begin && (text[phrase.end - 1] == ' ' || text[phrase.end - 1] == '\n')) --phrase.end;
        if (phrase.end > phrase.begin) phrases.push_back(phrase);
    });
    return phrases;
}

}  // namespace engine
